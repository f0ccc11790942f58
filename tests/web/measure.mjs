// Figures of the web build in headless Chromium: the time from opening the page to the title
// screen, frames a second and the game's milliseconds a frame over a stretch of a match, and
// the wasm memory at its peak; TOUCHLINE_WEB_SHOTS=DIR keeps a picture of each match.
// The match is timed on a page as a player opens it: the event log the tests read costs a
// frame more than the game itself (its reports, and the console passing each line on), so a
// first page with the log only tells how long the match takes to start.
// First comes what the page downloads, each file of the build gzipped (as a web host sends it);
// last the time to the title screen offline, from the service worker.
// Usage: node measure.mjs [SECONDS] [WxH@RATIO ...]   (default 844x390@1 844x390@2; the web
// build in build/web or TOUCHLINE_WEB_DIR)
import { GamePage, kPhone, kWebDir, launch, sleep } from "./harness.mjs";
import { serve } from "./serve.mjs";

import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

const seconds = Number(process.argv[2] || 20);
const screens = (process.argv.length > 3 ? process.argv.slice(3) : ["844x390@1", "844x390@2"]).map((text) => {
  const [size, ratio] = text.split("@");
  const [width, height] = size.split("x").map(Number);
  return { width, height, deviceScaleFactor: Number(ratio || 1) };
});

// Times each animation frame's callbacks, the game's among them, from before the page starts.
function timeFrames() {
  const frames = [];
  window.touchlineFrames = frames;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((stamp) => {
    const began = performance.now();
    callback(stamp);
    frames.push({ stamp, ms: performance.now() - began });
  });
}

async function measure(browser, url, { width, height, deviceScaleFactor }) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(timeFrames);
  await page.setViewport({ width, height, deviceScaleFactor, isMobile: true, hasTouch: true, isLandscape: true });
  const game = new GamePage(page, await page.createCDPSession());
  const started = Date.now();
  await game.goto(url + "?events=1");
  await game.waitFor("the title screen", (e) => e.event === "menu_start");
  const toTitle = Date.now() - started;
  const opened = Date.now();
  await page.goto(url + "?events=1&quick=1");
  game.events = [];
  await game.waitFor("the match", (e) => e.event === "layout" && e.stick, { ms: 60000 });
  const toMatch = Date.now() - opened;
  await page.goto(url + "?quick=1");
  await sleep(2 * toMatch + 3000);
  const from = await page.evaluate(() => window.touchlineFrames.length);
  await sleep(seconds * 1000);
  const frames = await page.evaluate((k) => window.touchlineFrames.slice(k), from);
  const span = (frames.at(-1).stamp - frames[0].stamp) / 1000;
  const ms = frames.map((f) => f.ms).sort((a, b) => a - b);
  const memory = await page.evaluate(() => window.Module?.HEAP8?.buffer.byteLength ?? 0);
  if (process.env.TOUCHLINE_WEB_SHOTS) {
    await page.screenshot({ path: join(process.env.TOUCHLINE_WEB_SHOTS, `match-${width}x${height}@${deviceScaleFactor}.png`) });
  }
  await page.close();
  return {
    screen: `${width}x${height}`,
    deviceScaleFactor,
    pageToTitleMs: toTitle,
    framesPerSecond: +((frames.length - 1) / span).toFixed(1),
    gameMsPerFrameMedian: +ms[Math.floor(ms.length / 2)].toFixed(2),
    gameMsPerFrameP95: +ms[Math.floor(ms.length * 0.95)].toFixed(2),
    wasmMemoryMiB: +(memory / 1048576).toFixed(1),
  };
}

// The time to the title screen once the service worker holds the build and the server is gone,
// as a phone opens the installed app without a network.
async function offlineToTitle(browser, server) {
  const page = await browser.newPage();
  await page.setViewport({ ...kPhone, isMobile: true, hasTouch: true, isLandscape: true });
  const game = new GamePage(page, await page.createCDPSession());
  await game.goto(server.url + "?events=1");
  await game.waitFor("the title screen", (e) => e.event === "menu_start");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 })
    .catch(() => page.reload());
  await server.close();
  const started = Date.now();
  await game.goto(page.url());
  await game.waitFor("the title screen, offline", (e) => e.event === "menu_start");
  const ms = Date.now() - started;
  await page.close();
  return { offlinePageToTitleMs: ms };
}

function download() {
  const files = {};
  let total = 0;
  const names = readdirSync(kWebDir, { withFileTypes: true }).filter((e) => e.isFile()).map((e) => e.name);
  for (const name of names.sort()) {
    const bytes = gzipSync(readFileSync(join(kWebDir, name)), { level: 9 }).length;
    files[name] = bytes;
    total += bytes;
  }
  return { downloadGzippedBytes: total, files };
}

console.log(JSON.stringify(download()));
const server = await serve(kWebDir);
const chromium = await launch();
try {
  for (const screen of screens) console.log(JSON.stringify(await measure(chromium.browser, server.url, screen)));
  console.log(JSON.stringify(await offlineToTitle(chromium.browser, server)));
} finally {
  await chromium.close();
  await server.close();
}
