// A phone's screen: the canvas drawn at the device's pixel ratio up to the game's cap, with taps
// still landing where the game draws; and a screen with a notch and rounded corners (Chromium's
// emulated safe-area insets), where everything the player touches keeps clear of them.
import { test } from "node:test";
import assert from "node:assert/strict";
import { GamePage, browserSuite, kPhone, sleep } from "./harness.mjs";

const kCap = 2;  // engine::PixelRatioCap::kMostRatio
const suite = browserSuite();

// A 3x phone draws at the cap; a ratio under it, and not a whole number, is kept as it is.
for (const [ratio, drawn] of [[3, kCap], [1.75, 1.75]]) {
  test(`at a pixel ratio of ${ratio} the canvas is drawn at ${drawn}, and taps land where the game draws`, async () => {
    const game = await GamePage.open(suite.browser, suite.server.url + "?events=1", { deviceScaleFactor: ratio });
    const title = await game.waitFor("the title's layout", (e) => e.event === "layout" && e.menu?.back[2] > 0);
    const canvas = await game.page.evaluate(() => ({ width: canvas.width, height: canvas.height, css: innerWidth }));
    assert.equal(canvas.css, kPhone.width);
    assert.deepEqual([canvas.width, canvas.height], [Math.floor(kPhone.width * drawn), Math.floor(kPhone.height * drawn)]);
    assert.deepEqual(title.screen, [canvas.width, canvas.height], "the game draws on the whole canvas");

    let from = game.mark();
    await game.tap(title.menu.full);
    await game.waitFor("the match-up page", (e) => e.event === "menu" && e.to === 0, { from });
    // A locked flag, small on the screen: the no-gold dialog opens, and its BACK closes it.
    from = game.mark();
    await game.tap(game.lastLayout().menu.tiles[0][1]);
    await game.waitFor("the no-gold dialog", (e) => e.event === "overlay" && e.overlay === "no_gold" && e.open, { from });
    from = game.mark();
    await game.tap(game.lastLayout().menu.dialog_back);
    await game.waitFor("the dialog closed", (e) => e.event === "overlay" && e.overlay === "no_gold" && !e.open, { from });
    assert.deepEqual(game.errors, []);
    await game.page.close();
  });
}

// A phone held on its side with the notch on the left: rounded corners both sides, the home bar
// along the bottom (CSS pixels).
const kInsets = { left: 47, top: 0, right: 34, bottom: 21 };

async function openWithInsets(url) {
  const page = await suite.browser.newPage();
  await page.setViewport({ ...kPhone, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true });
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: kInsets });
  const game = new GamePage(page, cdp);
  await game.goto(url);
  return game;
}

// Every rect lies inside the screen less its insets.
function assertInsideSafeArea(layout, rects) {
  const [left, top, right, bottom] = layout.safe;
  const [width, height] = layout.screen;
  for (const [name, r] of Object.entries(rects)) {
    assert.ok(Array.isArray(r), `${name} is laid out`);
    const inside = r[0] >= left && r[1] >= top && r[0] + r[2] <= width - right && r[1] + r[3] <= height - bottom;
    assert.ok(inside, `${name} ${JSON.stringify(r)} lies in the insets ${JSON.stringify(layout.safe)} of ${width}x${height}`);
  }
}

test("with a notch and rounded corners nothing the player touches lies in the insets", async () => {
  let game = await openWithInsets(suite.server.url + "?events=1");
  const title = await game.waitFor("the title's layout, told the insets",
    (e) => e.event === "layout" && e.menu?.back[2] > 0 && e.safe[0] > 0);
  assert.deepEqual(title.safe, [kInsets.left, kInsets.top, kInsets.right, kInsets.bottom]);
  let from = game.mark();
  await game.tap(title.menu.full);
  await game.waitFor("the match-up page", (e) => e.event === "menu" && e.to === 0, { from });
  const { menu } = game.lastLayout();
  const touchable = { back: menu.back, options: menu.options, info: menu.info, forward: menu.forward,
    dialog_back: menu.dialog_back, dialog_get_golds: menu.dialog_get_golds };
  menu.tiles.forEach((row, r) => row.forEach((tile, k) => { touchable[`tile ${r}.${k}`] = tile; }));
  menu.formations.forEach((tile, k) => { touchable[`formation ${k}`] = tile; });
  assertInsideSafeArea(game.lastLayout(), touchable);
  await game.page.close();

  game = await openWithInsets(suite.server.url + "?events=1&quick=1");
  await game.waitFor("the match's controls", (e) => e.event === "layout" && e.stick && e.safe[0] > 0);
  await game.waitFor("a steered player", (e) => e.event === "controls" && e.player);
  await sleep(2500);  // the kick-off's hold
  const match = game.lastLayout();
  assertInsideSafeArea(match, { stick: match.stick, pass: match.pass, shoot: match.shoot, pause: match.pause });
  // The stick by the notch steers.
  const stick = await game.centre(match.stick);
  const reach = match.stick[2] / 2;
  from = game.mark();
  await game.fingerDown(1, stick);
  for (let i = 1; i <= 5; i++) await game.fingerMove(1, { x: stick.x + (reach * i) / 5, y: stick.y });
  await game.waitFor("the stick steering right", (e) => e.event === "controls" && e.steer[0] > 0.5, { from, ms: 5000 });
  await game.fingerUp(1);
  from = game.mark();
  await game.tap(match.pause);
  await game.waitFor("the pause", (e) => e.event === "halt" && e.to > 0, { from });
  assert.deepEqual(game.errors, []);
  await game.page.close();
});

test("?render-scale draws the 3D view smaller, as the desktop's --render-scale does", async () => {
  for (const [query, share] of [["", "1.00"], ["&render-scale=0.5", "0.50"]]) {
    const game = await GamePage.open(suite.browser, suite.server.url + "?events=1&log=1" + query);
    await game.waitFor("the title screen", (e) => e.event === "menu_start");
    const line = game.logs.find((l) => l.includes("3D view at"));
    assert.ok(line?.includes(`3D view at ${share} of the window`), `${query || "no scale"}: ${line}`);
    await game.page.close();
  }
});
