// The web build as an app: Chromium's own installability check finds nothing wrong, and once
// the service worker holds the build the game opens offline, with the server stopped.
import { test } from "node:test";
import assert from "node:assert/strict";
import { GamePage, browserSuite } from "./harness.mjs";

const suite = browserSuite();

test("installable, then it opens and plays offline", async () => {
  const game = await GamePage.open(suite.browser, suite.server.url + "?events=1");
  await game.waitFor("the title screen", (e) => e.event === "menu_start");
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 })
    .catch(() => game.page.reload());
  const { installabilityErrors } = await game.cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  const manifest = await game.cdp.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);

  await suite.server.close();
  suite.server = null;
  await game.goto(game.page.url());
  await game.waitFor("the title screen, offline", (e) => e.event === "menu_start");
  const from = game.mark();
  await game.waitFor("the title's layout", (e) => e.event === "layout" && e.menu?.back[2] > 0);
  await game.tap(game.lastLayout().menu.full);
  await game.waitFor("the match-up page, offline", (e) => e.event === "menu" && e.to === 0, { from });
  assert.deepEqual(game.errors, []);
});
