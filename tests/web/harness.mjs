// Debian's Chromium driven by puppeteer-core, a phone's landscape viewport with touch, and the
// game's event log read from the console. Touches go through the DevTools protocol, so that
// several fingers can be down at once.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";
import { serve } from "./serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const kWebDir = resolve(process.env.TOUCHLINE_WEB_DIR || join(here, "..", "..", "build", "web"));
export const kChromium = process.env.TOUCHLINE_CHROMIUM || "/usr/bin/chromium";
export const kPhone = { width: 844, height: 390 };
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), "touchline-chromium-"));
  const args = [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--ignore-gpu-blocklist",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--autoplay-policy=no-user-gesture-required",
    `--user-data-dir=${profile}`,
  ];
  // Chromium refuses its sandbox to root; anyone else keeps it.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: kChromium, headless: true, args, pipe: true });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A still screen is drawn once and then left on the canvas, whose drawing buffer a browser
// clears after showing it: the tests' pages keep it, so that the picture can be read back.
function keepDrawingBuffer() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
    if (kind === "webgl" || kind === "webgl2") attributes = { ...attributes, preserveDrawingBuffer: true };
    return getContext.call(this, kind, attributes);
  };
}

// One page of the game, with its events and its console's errors.
export class GamePage {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.events = [];
    this.errors = [];
    this.logs = [];
    this.waiters = [];
    this.fingers = new Map();  // id -> {x, y}
    page.on("console", (msg) => this.onConsole(msg));
    page.on("pageerror", (err) => this.errors.push("page error: " + err.message));
  }

  static async open(browser, url, { deviceScaleFactor = 1, viewport = kPhone } = {}) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(keepDrawingBuffer);
    await page.setViewport({ ...viewport, deviceScaleFactor, isMobile: true, hasTouch: true, isLandscape: true });
    const cdp = await page.createCDPSession();
    const game = new GamePage(page, cdp);
    await game.goto(url);
    return game;
  }

  async goto(url) {
    this.events = [];
    this.fingers.clear();
    await this.page.goto(url, { waitUntil: "load" });
  }

  onConsole(msg) {
    const text = msg.text();
    if (text.startsWith("{")) {
      let event;
      try { event = JSON.parse(text); } catch { event = null; }
      if (event && event.event) {
        this.events.push(event);
        this.waiters = this.waiters.filter((w) => !w.check());
        return;
      }
    }
    this.logs.push(text);
    if (msg.type() === "error") this.errors.push(text);
  }

  // The first event from `from` on that `match` accepts; fails after `ms`.
  waitFor(what, match, { ms = 30000, from = 0 } = {}) {
    return new Promise((resolvePromise, reject) => {
      const waiter = {
        check: () => {
          const i = this.events.findIndex((e, k) => k >= from && match(e));
          if (i < 0) return false;
          clearTimeout(waiter.timer);
          resolvePromise(this.events[i]);
          return true;
        },
      };
      if (waiter.check()) return;
      waiter.timer = setTimeout(() => {
        this.waiters = this.waiters.filter((w) => w !== waiter);
        reject(new Error(`no ${what} within ${ms} ms; last events:\n` +
          this.events.slice(-8).map((e) => JSON.stringify(e)).join("\n") +
          "\nlog:\n" + this.logs.slice(-8).join("\n")));
      }, ms);
      this.waiters.push(waiter);
    });
  }

  mark() { return this.events.length; }
  lastLayout() { return [...this.events].reverse().find((e) => e.event === "layout"); }

  // The middle of a rect of drawable pixels, in the page's CSS pixels.
  async centre(rect) {
    const layout = this.lastLayout();
    const cssWidth = await this.page.evaluate(() => window.innerWidth);
    const scale = layout.screen[0] / cssWidth;
    return { x: (rect[0] + rect[2] / 2) / scale, y: (rect[1] + rect[3] / 2) / scale };
  }

  async touch(type) {
    const touchPoints = [...this.fingers].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 }));
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : touchPoints });
  }
  async fingerDown(id, at) {
    this.fingers.set(id, at);
    await this.touch("touchStart");
  }
  async fingerMove(id, at) {
    this.fingers.set(id, at);
    await this.touch("touchMove");
  }
  async fingerUp(id) {
    this.fingers.delete(id);
    await this.touch(this.fingers.size === 0 ? "touchEnd" : "touchMove");
  }
  // A tap of one finger at a rect's middle, held for a few frames as a finger would be.
  async tap(rect) {
    const at = await this.centre(rect);
    await this.fingerDown(1, at);
    await sleep(80);
    await this.fingerUp(1);
  }

  // The canvas's pixels: how many differ from black, and how many different colours. Read in an
  // animation frame after the game's own; the fullest of 30 frames counts.
  async canvasPicture() {
    return this.page.evaluate(() => new Promise((done) => {
      const canvas = document.getElementById("canvas");
      const copy = document.createElement("canvas");
      copy.width = canvas.width;
      copy.height = canvas.height;
      const ctx = copy.getContext("2d");
      let best = null;
      let frames = 0;
      const read = () => {
        ctx.clearRect(0, 0, copy.width, copy.height);
        ctx.drawImage(canvas, 0, 0);
        const data = ctx.getImageData(0, 0, copy.width, copy.height).data;
        let lit = 0;
        const colours = new Set();
        for (let i = 0; i < data.length; i += 4 * 97) {
          if (data[i] + data[i + 1] + data[i + 2] > 30) lit++;
          colours.add((data[i] >> 4) << 8 | (data[i + 1] >> 4) << 4 | (data[i + 2] >> 4));
        }
        const now = { width: copy.width, height: copy.height, samples: Math.floor(data.length / (4 * 97)), lit, colours: colours.size };
        if (!best || now.lit > best.lit) best = now;
        if (++frames < 30) requestAnimationFrame(read); else done(best);
      };
      requestAnimationFrame(read);
    }));
  }
}


// A test file's server and Chromium, started before its tests (then `setUp`, when given) and
// stopped after them.
export function browserSuite(setUp) {
  const suite = { server: null, chromium: null, get browser() { return this.chromium.browser; } };
  before(async () => {
    suite.server = await serve(kWebDir);
    suite.chromium = await launch();
    if (setUp) await setUp(suite);
  });
  after(async () => {
    await suite.chromium?.close();
    await suite.server?.close();
  });
  return suite;
}
