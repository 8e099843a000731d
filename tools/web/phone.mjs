// A phone in headless Chromium: the browser, the page opened with "?playtest", and real fingers on it. The browser
// tests, the tools and the benchmarks drive the page with it.
import { createRequire } from "node:module";
import { after } from "node:test";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pageContract } from "./site.mjs";

// The driver comes with the browser tests' packages: `npm ci` in tests/web.
const puppeteer = createRequire(new URL("../../tests/web/package.json", import.meta.url))("puppeteer-core");

export const kPhone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
export const kTablet = { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kUserAgent =
  "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36";
/// Long enough for the first load of the game on a busy machine, whose WebGL is drawn in software.
const kLoadSeconds = 120;

// What a test leaves behind when it fails before its own cleaning: once the tests of the file that uses these have
// ended, its browsers are closed and their profiles removed, and nothing keeps the file's process from ending. A
// script that is not a test file cleans up after itself.
const browsers = new Set();
const profiles = new Set();
if (/\.test\.js$/.test(process.argv[1] ?? "")) {
  after(async () => {
    await Promise.all([...browsers].map((browser) => browser.close().catch(() => kill(browser))));
    await Promise.all([...profiles].map(forget));
  });
}

/// A folder for a browser's profile, removed by `forget`.
export async function newProfile() {
  const profile = await mkdtemp(join(tmpdir(), "ff-browser-"));
  profiles.add(profile);
  return profile;
}
export async function forget(profile) {
  await rm(profile, { recursive: true, force: true });
  profiles.delete(profile);
}

export const kChromium = process.env.CHROMIUM ?? "/usr/bin/chromium";

/// `args` are more of Chromium's switches, as "--disable-webgl"; `executable` starts the browser, with them. A
/// "--use-angle=..." of `args` draws WebGL another way than in SwiftShader.
export async function launch(profile, args = [], executable = kChromium) {
  // Tests run as root on CI, where Chromium's sandbox can't start; WebGL is drawn in software.
  const drawing = args.some((arg) => arg.startsWith("--use-angle="))
    ? []
    : ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
  const browser = await puppeteer.launch({
    executablePath: executable,
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", ...drawing, "--mute-audio", ...args],
    protocolTimeout: kLoadSeconds * 1000,
  });
  browsers.add(browser);
  browser.process().once("exit", () => browsers.delete(browser));
  return browser;
}

/// Opens the page on a phone's screen, and collects what the page reports as going wrong.
export async function open(browser, url, screen = kPhone, { playtest = true } = {}) {
  const page = (await browser.pages())[0] ?? (await browser.newPage());
  const phone = { page, problems: [], screen };
  page.on("console", (message) => {
    if (message.type() === "error")
      phone.problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => phone.problems.push(`page: ${error.message}`));
  page.on("requestfailed", (request) => phone.problems.push(`request: ${request.url()} ${request.failure()?.errorText}`));
  page.on("response", (response) => {
    if (response.status() >= 400)
      phone.problems.push(`response: ${response.status()} ${response.url()}`);
  });
  await page.setUserAgent(kUserAgent);
  await page.setViewport(screen);
  phone.cdp = await page.createCDPSession();
  phone.address = playtest ? url + (url.includes("?") ? "&" : "?") + "playtest" : url;
  await page.goto(phone.address, { waitUntil: "load" });
  if (playtest)
    await whenRunning(phone);
  return phone;
}

/// A browser of its own, with a fresh profile, and the page open in it as `open` does; `close` ends both.
export async function openAlone(url, screen = kPhone) {
  const profile = await newProfile();
  const browser = await launch(profile);
  const phone = await open(browser, url, screen);
  phone.close = async () => {
    await browser.close();
    await forget(profile);
  };
  return phone;
}

/// Waits until the page has shown its first whole frame, and the game answers playtest's commands.
export async function whenRunning(phone) {
  await phone.page.waitForFunction(() => {
    try {
      return window.ffReady === true && JSON.parse(window.playtest("stats")).ok;
    } catch {
      return false;
    }
  }, { timeout: kLoadSeconds * 1000, polling: 200 });
}

export async function reload(phone) {
  await phone.page.reload({ waitUntil: "load" });
  await whenRunning(phone);
}

/// One playtest command; a refusal is an error.
export async function ask(phone, line) {
  const text = await phone.page.evaluate((command) => window.playtest(command), line);
  const answer = JSON.parse(text);
  if (!answer.ok)
    throw new Error(`${line}: ${answer.error}`);
  return answer;
}

/// Lets the page draw so many frames, in real time.
export async function frames(phone, count) {
  await phone.page.evaluate((left) => new Promise((done) => {
    const next = () => (--left <= 0 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), count);
}

async function touches(phone, type, points) {
  await phone.cdp.send("Input.dispatchTouchEvent", {
    type,
    touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

/// A finger put down at a point of the page, in CSS pixels, and lifted three of the game's frames later. The browser
/// hands a touch to the page only with a frame it shows, so each costs one or two drawn frames; the game's frames in
/// between run on playtest's clock, which needs no drawing.
export async function touch(phone, [x, y]) {
  await touches(phone, "touchStart", [[x, y]]);
  await ask(phone, "wait 0.05");
  await touches(phone, "touchEnd", []);
  await ask(phone, "wait 0.05");
}

/// Touches the control whose path ends with `ending`, where `ui` says a finger reaches it: in `ui` if given, the
/// screen as it is now.
export async function touchControl(phone, ending, ui = undefined) {
  const { controls } = ui ?? (await ask(phone, "ui"));
  const control = controls.find(({ path }) => path === ending || path.endsWith("/" + ending));
  if (!control)
    throw new Error(`no control ${ending} among ${controls.map(({ path }) => path).join(" ")}`);
  await touch(phone, control.at);
}

/// Two fingers, about the middle of the screen, moving from `from` apart to `to` apart, in CSS pixels.
export async function pinch(phone, from, to, steps = 12) {
  const [middleX, middleY] = [phone.screen.width / 2, phone.screen.height / 2];
  const fingers = (apart) => [[middleX - apart / 2, middleY], [middleX + apart / 2, middleY]];
  await touches(phone, "touchStart", fingers(from));
  await frames(phone, 2);
  for (let step = 1; step <= steps; ++step) {
    await touches(phone, "touchMove", fingers(from + ((to - from) * step) / steps));
    await frames(phone, 2);
  }
  await touches(phone, "touchEnd", []);
  await frames(phone, 3);
}

/// Hides the page as a phone does when its player turns to another app, and shows it again.
export async function setHidden(phone, isHidden) {
  const { windowId } = await phone.cdp.send("Browser.getWindowForTarget");
  await phone.cdp.send("Browser.setWindowBounds", { windowId, bounds: { windowState: isHidden ? "minimized" : "normal" } });
  await phone.page.waitForFunction((hidden) => document.hidden === hidden, {}, isHidden);
}

/// Closes the browser as its player does: each page goes first, with its "pagehide", at which the game saves. The
/// browser's own command to close skips that, and quits while a save made as the page is hidden is still on its way.
export async function quit(browser) {
  for (const page of await browser.pages())
    await page.close();
  await browser.close();
}

/// Kills the browser as the system kills an app, without a chance to save.
export function kill(browser) {
  browser.process().kill("SIGKILL");
  return new Promise((done) => browser.process().once("exit", done));
}

/// Waits until the browser's storage holds a folder copied at `since` (the page's clock) or later.
export async function untilSaved(phone, since) {
  const { saveStore } = await pageContract();
  await phone.page.waitForFunction((from, store) => new Promise((done) => {
    const opening = indexedDB.open(store.database);
    opening.onerror = () => done(false);
    opening.onsuccess = () => {
      const database = opening.result;
      if (!database.objectStoreNames.contains(store.folders)) {
        database.close();
        return done(false);
      }
      const reading = database.transaction(store.folders).objectStore(store.folders).getAll();
      reading.onsuccess = () => {
        database.close();
        done(reading.result.some((folder) => folder && folder.files && folder.savedAt >= from));
      };
      reading.onerror = () => done(false);
    };
  }), { timeout: 30_000, polling: 100 }, since, saveStore);
}
