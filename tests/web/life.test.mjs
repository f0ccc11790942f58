// The page's life on a phone: the back gesture as the game's back key, a hidden page pausing the
// match, the embedding page showing the adverts and sending the reward, a purchase and a reward
// safe in IndexedDB when the page is closed at once, persistent storage asked for, and a browser
// without IndexedDB playing on a store in memory that says so.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { GamePage, browserSuite, sleep } from "./harness.mjs";

const suite = browserSuite();
const shots = process.env.TOUCHLINE_WEB_SHOTS;

async function shot(game, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await game.page.screenshot({ path: join(shots, `${name}.png`) });
}

// A page whose embedding host shows the adverts: callAD2 sends `gold` back at once.
async function openWithAdverts(gold) {
  const page = await suite.browser.newPage();
  await page.evaluateOnNewDocument((reward) => {
    window.touchlineHostCalls = [];
    window.touchlineHost = {
      callAD() { window.touchlineHostCalls.push("callAD"); },
      callAD2() {
        window.touchlineHostCalls.push("callAD2");
        setTimeout(() => window.touchlineReward(reward), 50);
      },
    };
  }, gold);
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true });
  const game = new GamePage(page, await page.createCDPSession());
  await game.goto(suite.server.url + "?events=1");
  await game.waitFor("the title screen", (e) => e.event === "menu_start");
  await game.waitFor("the title's layout", (e) => e.event === "layout" && e.menu?.back[2] > 0);
  return game;
}

async function toMatchUp(game) {
  const from = game.mark();
  await game.tap(game.lastLayout().menu.full);
  await game.waitFor("the match-up page", (e) => e.event === "menu" && e.to === 0, { from });
}

test("the embedding page shows the rewarded advert and its gold is in IndexedDB before the page closes", async () => {
  let game = await openWithAdverts(250);
  await toMatchUp(game);
  let from = game.mark();
  await game.tap(game.lastLayout().menu.tiles[0][1]);
  await game.waitFor("the no-gold dialog", (e) => e.event === "overlay" && e.overlay === "no_gold" && e.open, { from });
  await game.tap(game.lastLayout().menu.dialog_get_golds);
  const gold = await game.waitFor("the page's reward", (e) => e.event === "gold" && e.cause === "reward", { from });
  assert.equal(gold.to, 250);
  assert.deepEqual(await game.page.evaluate(() => window.touchlineHostCalls), ["callAD2"]);
  assert.ok(!game.events.slice(from).some((e) => e.event === "overlay" && e.overlay === "reward_panel"),
    "the game's own reward panel does not stand in");
  await game.page.close();  // at once

  game = await openWithAdverts(250);
  let store = game.events.find((e) => e.event === "store");
  assert.equal(store.values.golden, 250, "the reward survived the page closing at once");
  await toMatchUp(game);
  from = game.mark();
  await game.tap(game.lastLayout().menu.tiles[0][1]);
  await game.waitFor("the purchase", (e) => e.event === "purchase", { from });
  await game.page.close();  // at once

  game = await openWithAdverts(250);
  store = game.events.find((e) => e.event === "store");
  assert.equal(store.values.baxi, 1, "the purchase survived the page closing at once");
  assert.equal(store.values.golden, 50);
  assert.deepEqual(game.errors, []);
  await game.page.close();
});

test("the page asks for persistent storage and says so when it is refused", async () => {
  const game = await openWithAdverts(100);
  const granted = await game.page.waitForFunction(() => window.touchlineStoragePersisted !== undefined)
    .then(() => game.page.evaluate(() => window.touchlineStoragePersisted));
  const note = await game.page.evaluate(() => !document.getElementById("note").hidden);
  assert.equal(note, !granted, "the note is shown exactly when persistence is refused");
  await game.page.close();
});

test("the back gesture is the back key: the pause, out of the match, back a page, and on the match-up page the end", async () => {
  const game = await openWithAdverts(100);
  await toMatchUp(game);
  let from = game.mark();
  await game.tap(game.lastLayout().menu.forward);
  await game.waitFor("the formation page", (e) => e.event === "menu" && e.to === 1, { from });
  from = game.mark();
  await game.tap(game.lastLayout().menu.forward);
  await game.waitFor("the match", (e) => e.event === "scene_active" && e.scene === 1, { from, ms: 60000 });
  await sleep(1000);

  const page = game.page;
  const address = page.url();
  from = game.mark();
  await page.goBack();
  await game.waitFor("the pause screen", (e) => e.event === "halt" && e.to > 0, { from });
  assert.equal(page.url(), address, "the browser stayed on the page");
  from = game.mark();
  await page.goBack();
  await game.waitFor("the menu again", (e) => e.event === "scene_active" && e.scene === 0, { from });
  await game.waitFor("on the formation page", (e) => e.event === "menu_start" && e.flag === 1, { from });
  from = game.mark();
  await page.goBack();
  await game.waitFor("the match-up page", (e) => e.event === "menu" && e.to === 0, { from });
  // There the first back asks for a second one to quit.
  await page.goBack();
  await sleep(300);
  assert.ok(await page.evaluate(() => document.getElementById("status").hidden), "one back has not ended the game");
  await page.goBack();
  await page.waitForFunction(() => /close this page/.test(document.getElementById("status").textContent));
  assert.equal(page.url(), address);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("canvas")).visibility), "hidden",
    "no stale picture of the game under the message");
  await shot(game, "ended");
  assert.deepEqual(game.errors, []);
  await page.close();
});

test("a hidden page pauses the match, which waits paused on the page's return", async () => {
  const page = await suite.browser.newPage();
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true });
  const game = new GamePage(page, await page.createCDPSession());
  await game.goto(suite.server.url + "?events=1&quick=1");
  await game.waitFor("the match", (e) => e.event === "layout" && e.stick);
  await sleep(1500);
  const from = game.mark();
  const other = await suite.browser.newPage();
  await other.bringToFront();
  await sleep(500);
  assert.equal(await page.evaluate(() => document.visibilityState), "hidden");
  await page.bringToFront();
  await other.close();
  const halt = await game.waitFor("the pause", (e) => e.event === "halt" && e.to > 0, { from });
  await sleep(1000);
  const resumed = game.events.slice(from).some((e) => e.event === "halt" && e.to === 0);
  assert.ok(halt && !resumed, "the match waits paused");
  await page.close();
});

test("without IndexedDB the game plays on a store in memory and says so", async () => {
  const page = await suite.browser.newPage();
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true });
  const game = new GamePage(page, await page.createCDPSession());
  await game.goto(suite.server.url + "?events=1");
  const store = await game.waitFor("the store", (e) => e.event === "store");
  assert.equal(store.persistent, false);
  await game.waitFor("the title screen", (e) => e.event === "menu_start");
  assert.ok(game.errors.some((e) => /storage cannot be used/.test(e)), "the log says why: " + game.errors);
  await game.waitFor("the title's layout", (e) => e.event === "layout" && e.menu?.back[2] > 0);
  const from = game.mark();
  await game.tap(game.lastLayout().menu.full);
  await game.waitFor("the match-up page", (e) => e.event === "menu" && e.to === 0, { from });
  await sleep(500);
  await shot(game, "no-storage");
  await page.close();
});

test("held upright the page asks to turn the phone, and the match waits paused", async () => {
  const page = await suite.browser.newPage();
  const landscape = { width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true };
  await page.setViewport(landscape);
  const game = new GamePage(page, await page.createCDPSession());
  await game.goto(suite.server.url + "?events=1&quick=1");
  await game.waitFor("the match", (e) => e.event === "layout" && e.stick);
  await sleep(1000);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "none");
  const from = game.mark();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, isLandscape: false });
  await game.waitFor("the pause", (e) => e.event === "halt" && e.to > 0, { from });
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "flex");
  await shot(game, "upright");
  await page.setViewport(landscape);
  await sleep(1000);
  assert.ok(!game.events.slice(from).some((e) => e.event === "halt" && e.to === 0), "still paused when turned back");
  await page.close();
});
