// Figures of the web build in headless Chromium, at 844x390 and device pixel ratios 1 and 2:
// the time from opening the page to the title screen, frames a second and the game's
// milliseconds a frame over a stretch of a match, and the wasm memory at its peak.
// Usage: node measure.mjs [SECONDS]   (the web build in build/web or TOUCHLINE_WEB_DIR)
import { GamePage, kWebDir, launch, sleep } from "./harness.mjs";
import { serve } from "./serve.mjs";

const seconds = Number(process.argv[2] || 20);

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

async function measure(browser, url, deviceScaleFactor) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(timeFrames);
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor, isMobile: true, hasTouch: true, isLandscape: true });
  const game = new GamePage(page, await page.createCDPSession());
  const started = Date.now();
  await game.goto(url + "?events=1");
  await game.waitFor("the title screen", (e) => e.event === "menu_start");
  const toTitle = Date.now() - started;
  await page.goto(url + "?events=1&quick=1");
  game.events = [];
  await game.waitFor("the match", (e) => e.event === "layout" && e.stick, { ms: 60000 });
  await sleep(3000);
  const from = await page.evaluate(() => window.touchlineFrames.length);
  await sleep(seconds * 1000);
  const frames = await page.evaluate((k) => window.touchlineFrames.slice(k), from);
  const span = (frames.at(-1).stamp - frames[0].stamp) / 1000;
  const ms = frames.map((f) => f.ms).sort((a, b) => a - b);
  const memory = await page.evaluate(() => window.Module?.HEAP8?.buffer.byteLength ?? 0);
  await page.close();
  return {
    deviceScaleFactor,
    pageToTitleMs: toTitle,
    framesPerSecond: +((frames.length - 1) / span).toFixed(1),
    gameMsPerFrameMedian: +ms[Math.floor(ms.length / 2)].toFixed(2),
    gameMsPerFrameP95: +ms[Math.floor(ms.length * 0.95)].toFixed(2),
    wasmMemoryMiB: +(memory / 1048576).toFixed(1),
  };
}

const server = await serve(kWebDir);
const chromium = await launch();
try {
  for (const ratio of [1, 2]) console.log(JSON.stringify(await measure(chromium.browser, server.url, ratio)));
} finally {
  await chromium.close();
  await server.close();
}
