// A whole match in the browser, straight from the page's address (?quick=1), to the result
// screen: the clock runs out at the game's pace and the result is drawn.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { GamePage, browserSuite, sleep } from "./harness.mjs";

const suite = browserSuite();

test("a quick match plays to the result screen", { timeout: 8 * 60 * 1000 }, async () => {
  const game = await GamePage.open(suite.browser, suite.server.url + "?events=1&quick=1");
  await game.waitFor("the match", (e) => e.event === "layout" && e.stick);
  const screen = await game.waitFor("the result screen", (e) => e.event === "result_screen", { ms: 7 * 60 * 1000 });
  assert.ok(screen);
  await sleep(1500);
  if (process.env.TOUCHLINE_WEB_SHOTS) {
    mkdirSync(process.env.TOUCHLINE_WEB_SHOTS, { recursive: true });
    await game.page.screenshot({ path: join(process.env.TOUCHLINE_WEB_SHOTS, "result.png") });
  }
  const picture = await game.canvasPicture();
  assert.ok(picture.lit > picture.samples / 2, "the result screen is drawn");
  assert.deepEqual(game.errors, []);
});
