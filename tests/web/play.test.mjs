// The web build played the whole way round by touch in headless Chromium, in a phone's landscape
// viewport: title, match-up page (the no-gold dialog, the reward, a purchase), formation page,
// START, the bar, the match (steering with one finger while the other shoots), and a reload that
// keeps the gold, the bought side and the settings. Where to tap comes from the game's own
// layout, read from its event log. TOUCHLINE_WEB_SHOTS=DIR keeps screenshots of each stage.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { GamePage, browserSuite, kWebDir, sleep } from "./harness.mjs";

const kHome = 0;
const kOpponent = 1;
const kSecond = 1;  // slot 2 of each row (Brazil, France): locked until bought
const shots = process.env.TOUCHLINE_WEB_SHOTS;

let game;
const suite = browserSuite(async () => {
  assert.ok(existsSync(join(kWebDir, "touchline.js")), `no web build in ${kWebDir} (scripts/web.sh makes it)`);
  game = await GamePage.open(suite.browser, suite.server.url + "?events=1");
});

async function shot(name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await game.page.screenshot({ path: join(shots, `${name}.png`) });
}


test("the title screen opens on an empty store that IndexedDB keeps", async () => {
  const store = await game.waitFor("the store's first values", (e) => e.event === "store");
  assert.equal(store.persistent, true, "the store is on IndexedDB, not in memory");
  await game.waitFor("the title screen", (e) => e.event === "menu_start");
  await game.waitFor("the layout", (e) => e.event === "layout" && e.menu);
  await sleep(300);
  await shot("title");
  const picture = await game.canvasPicture();
  assert.ok(picture.lit > picture.samples / 4, "the title picture is drawn");
});

test("a tap leaves the title for the match-up page", async () => {
  const from = game.mark();
  await game.tap(game.lastLayout().menu.full);
  await game.waitFor("the match-up page", (e) => e.event === "menu" && e.to === 0, { from });
  assert.ok(await game.page.evaluate(() => document.fullscreenElement !== null), "the first tap asked for the whole screen");
});

async function askForGold(row = kHome) {
  let from = game.mark();
  await game.tap(game.lastLayout().menu.tiles[row][kSecond]);
  await game.waitFor("the no-gold dialog", (e) => e.event === "overlay" && e.overlay === "no_gold" && e.open, { from });
  from = game.mark();
  await game.tap(game.lastLayout().menu.dialog_get_golds);
  await game.waitFor("the reward panel", (e) => e.event === "overlay" && e.overlay === "reward_panel" && e.open, { from });
  return game.waitFor("the reward's gold", (e) => e.event === "gold" && e.cause === "reward", { from, ms: 15000 });
}

test("without gold a locked side opens the no-gold dialog, and the reward brings gold", async () => {
  const first = await askForGold();
  assert.equal(first.change, 100);
  await shot("matchup-reward");
  const second = await askForGold();
  assert.equal(second.to, first.to + 100);
});

test("with saved gold a tap buys the side", async () => {
  const from = game.mark();
  await game.tap(game.lastLayout().menu.tiles[kHome][kSecond]);
  const bought = await game.waitFor("the purchase", (e) => e.event === "purchase", { from });
  assert.equal(bought.team, "Brazil");
  assert.equal(bought.price, 200);
  assert.equal(bought.gold_after, 0);
  // Gold to keep over the reload: a reward asked for from the other row's locked side.
  const again = await askForGold(kOpponent);
  assert.equal(again.to, 100);
  await sleep(300);
  await shot("matchup");
});

test("the options panel's sliders follow a finger", async () => {
  let from = game.mark();
  await game.tap(game.lastLayout().menu.options);
  const open = await game.waitFor("the options panel", (e) => e.event === "layout" && e.menu?.options_open, { from });
  from = game.mark();
  for (const [slider, share] of [["difficulty", 0.75], ["match_length", 0.5]]) {
    const r = open.menu[slider];
    const at = await game.centre(r);
    const left = await game.centre([r[0], r[1], 0, r[3]]);
    const right = await game.centre([r[0] + r[2], r[1], 0, r[3]]);
    await game.fingerDown(1, at);
    await game.fingerMove(1, { x: left.x + (right.x - left.x) * share, y: at.y });
    await sleep(100);
    await game.fingerUp(1);
  }
  await game.waitFor("the difficulty stored", (e) => e.event === "stored" && e.key === "diff" && e.value > 0.5, { from });
  await game.waitFor("the match length stored", (e) => e.event === "stored" && e.key === "timerate" && e.value > 0, { from });
  from = game.mark();
  await game.tap(open.menu.options_close);
  await game.waitFor("the panel closed", (e) => e.event === "layout" && e.menu && !e.menu.options_open, { from });
});

test("NEXT, a formation and START load the match behind the bar", async () => {
  let from = game.mark();
  await game.tap(game.lastLayout().menu.forward);
  await game.waitFor("the formation page", (e) => e.event === "menu" && e.to === 1, { from });
  await game.tap(game.lastLayout().menu.formations[2]);
  from = game.mark();
  await game.tap(game.lastLayout().menu.forward);
  await game.waitFor("the background load", (e) => e.event === "scene_load" && e.background, { from });
  const bars = [];
  await game.waitFor("the bar at 50", (e) => e.event === "load_progress" && (bars.push(e.bar), e.bar >= 50), { from });
  await shot("loading");
  await game.waitFor("the match", (e) => e.event === "scene_active" && e.scene === 1, { from, ms: 60000 });
  const progress = game.events.slice(from).filter((e) => e.event === "load_progress").map((e) => e.bar);
  for (let i = 1; i < progress.length; i++) assert.ok(progress[i] - progress[i - 1] <= 1, "one percent a frame at most");
  assert.equal(progress.at(-1), 100);
});

const controls = (from) => game.events.slice(from).filter((e) => e.event === "controls" && e.player);

test("a drag on the stick steers the player, and a second finger shoots meanwhile", async () => {
  const layout = await game.waitFor("the match's controls", (e) => e.event === "layout" && e.scene === 1 && e.stick);
  await game.waitFor("a steered player", (e) => e.event === "controls" && e.player);
  await sleep(2500);  // the kick-off's hold
  await shot("match");
  const picture = await game.canvasPicture();
  assert.ok(picture.lit > picture.samples / 2, `the match is drawn, not black (${JSON.stringify(picture)})`);
  assert.ok(picture.colours > 20, `the match is a picture, not a blank canvas (${JSON.stringify(picture)})`);

  const stick = await game.centre(layout.stick);
  const edge = await game.centre([layout.stick[0] + layout.stick[2], layout.stick[1], 0, layout.stick[3]]);
  const reach = edge.x - stick.x;
  const from = game.mark();
  await game.fingerDown(1, stick);
  for (let i = 1; i <= 5; i++) await game.fingerMove(1, { x: stick.x + (reach * i) / 5, y: stick.y });
  await sleep(1500);
  const steering = controls(from);
  assert.ok(steering.some((e) => e.steer[0] > 0.5), "the stick steers to the right: " + JSON.stringify(steering.at(-1)));
  const shootFrom = game.mark();
  await game.fingerDown(2, await game.centre(layout.shoot));
  await sleep(400);
  const both = controls(shootFrom);
  assert.ok(both.some((e) => e.shoot && e.steer[0] > 0.5), "shoot held while the stick still steers: " + JSON.stringify(both.at(-1)));
  await game.fingerUp(2);
  await sleep(300);
  await game.fingerUp(1);
  // Steered to the right all along, one player at least went a good way in world x.
  const byPlayer = new Map();
  for (const e of controls(from)) {
    if (!byPlayer.has(e.player)) byPlayer.set(e.player, [e.at[0], e.at[0]]);
    byPlayer.get(e.player)[1] = e.at[0];
  }
  const moved = Math.max(...[...byPlayer.values()].map(([a, b]) => b - a));
  assert.ok(moved > 2, `the steered player moved ${moved} m to the right`);
});

test("a reload keeps the gold, the bought side and the settings", async () => {
  await sleep(500);  // the last copy to IndexedDB
  await game.goto(suite.server.url + "?events=1");
  const store = await game.waitFor("the store's values", (e) => e.event === "store");
  assert.equal(store.persistent, true);
  assert.equal(store.values.golden, 100);
  assert.equal(store.values.baxi, 1);
  assert.ok(store.values.diff > 0.5, "difficulty kept: " + store.values.diff);
  assert.ok(store.values.timerate > 0, "match length kept: " + store.values.timerate);
  const start = await game.waitFor("the title screen", (e) => e.event === "menu_start");
  assert.ok(start);
});

test("nothing went to the console as an error", () => {
  assert.deepEqual(game.errors, []);
});
