// A phone in headless Chromium: the browser, the playtest page, and real fingers on it. The browser tests, the tools
// and the benchmarks drive the page with it.
import {createRequire} from "node:module";
import {after} from "node:test";
import {readdirSync, readFileSync} from "node:fs";
import {mkdtemp, rm} from "node:fs/promises";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {pageContract} from "./backend.mjs";

// The driver comes with the browser tests' packages: `npm ci` in tests/web.
const puppeteer = createRequire(new URL("../../../tests/web/package.json", import.meta.url))("puppeteer-core");

export const kPhone = {
  width: 412,
  height: 915,
  deviceScaleFactor: 2.625,
  isMobile: true,
  hasTouch: true
};
export const kTablet = {
  width: 768,
  height: 1024,
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true
};
const kUserAgent =
  "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36";
/// Long enough for the first load of the game on a busy machine, whose WebGL is drawn in software.
const kLoadSeconds = 120;
/// Long enough for what a test waits for to come on a machine that is busy many times over, where a frame of the
/// page may take more than a second.
const kWaitSeconds = 300;

// What a test leaves behind when it fails before its own cleaning: once the tests of the file that uses these have
// ended, its browsers are closed and their profiles removed, and nothing keeps the file's process from ending. A
// script that is not a test file cleans up after itself.
/// Each browser that is open, with the folder of its profile.
const browsers = new Map();
const profiles = new Set();
/// Long enough for a busy machine to close a browser and its helpers, as a page that saves on the way out.
const kCloseSeconds = 60;
if (/\.test\.js$/.test(process.argv[1] ?? "")) {
  after(async () => {
    await Promise.all([...browsers.keys()].map(close));
    await Promise.all([...profiles].map(forget));
  }, { timeout: 3 * kCloseSeconds * 1000 });
}

/// A folder for a browser's profile, removed by `forget`.
export async function newProfile() {
  const profile = await mkdtemp(join(tmpdir(), "ff-browser-"));
  profiles.add(profile);
  return profile;
}

/// Closes the browsers open on the profile, and removes it once they and their helpers have gone: a helper that
/// outlived its browser would go on writing in the folder as it is removed.
export async function forget(profile) {
  await Promise.all([...browsers].filter(([, on]) => on === profile).map(([browser]) => close(browser)));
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
  browsers.set(browser, profile);
  return browser;
}

/// The processes of the browser's group that still run: the browser leads a group of its own, which its helpers
/// (the renderers, the GPU's, the network's) share. One that has ended and not yet been reaped runs no more.
function helpersOf(browser) {
  const group = browser.process().pid;
  try {
    process.kill(-group, 0);
  } catch {
    return [];
  }
  return readdirSync("/proc").filter((entry) => {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const [state, , processGroup] = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      return Number(processGroup) === group && state !== "Z";
    } catch {
      return false;
    }
  });
}

/// Waits until no process of the browser's group runs; those that outstay `seconds` are killed.
async function untilGone(browser, seconds, isKilled = false) {
  for (const end = Date.now() + seconds * 1000; helpersOf(browser).length;) {
    if (Date.now() > end) {
      if (isKilled)
        throw new Error(`the browser's processes ${helpersOf(browser).join(" ")} outlived their kill`);
      return kill(browser);
    }
    await new Promise((done) => setTimeout(done, 50));
  }
}

/// Closes the browser, as the test's driver does, and waits until it and its helpers have gone. One that does not
/// answer is killed.
export async function close(browser) {
  if (!browsers.has(browser))
    return;
  let timer;
  const isClosed = await Promise.race([
    browser.close().then(() => true, () => false),
    new Promise((done) => { timer = setTimeout(() => done(false), kCloseSeconds * 1000); }),
  ]);
  clearTimeout(timer);
  if (!isClosed)
    return kill(browser);
  await untilGone(browser, kCloseSeconds);
  browsers.delete(browser);
}

/// Opens the page on a phone's screen, and collects what the page reports as going wrong. With `playtest`, waits until
/// the game answers playtest's commands.
export async function open(browser, url, screen = kPhone, {playtest = true} = {}) {
  const page = (await browser.pages())[0] ?? (await browser.newPage());
  const phone = { page, problems: [], screen };
  page.on("console", (message) => {
    if (message.type() === "error")
      phone.problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => phone.problems.push(`page: ${error.message}`));
  page.on("requestfailed",
          (request) => phone.problems.push(`request: ${request.url()} ${request.failure()?.errorText}`));
  page.on("response", (response) => {
    if (response.status() >= 400)
      phone.problems.push(`response: ${response.status()} ${response.url()}`);
  });
  await page.setUserAgent(kUserAgent);
  await page.setViewport(screen);
  phone.cdp = await page.createCDPSession();
  phone.address = url;
  await page.goto(phone.address, { waitUntil: "load" });
  if (playtest)
    await whenRunning(phone);
  return phone;
}

/// Keeps the browser's requests for `path` back, as a slow network would, until the function that this returns is
/// called; the rest go on. For the page that `open` opens next in the browser, which then goes past its service worker.
export async function holdBack(browser, path) {
  const page = (await browser.pages())[0] ?? (await browser.newPage());
  let release;
  const released = new Promise((done) => { release = done; });
  // The service worker fetches the game's files for its cache on its own, past the page's requests.
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const going = () => request.continue().catch(() => {});
    if (new URL(request.url()).pathname === path)
      released.then(going);
    else
      going();
  });
  return release;
}

/// A browser of its own, with a fresh profile, and the page open in it as `open` does; `close` ends both.
export async function openAlone(url, screen = kPhone) {
  const profile = await newProfile();
  const browser = await launch(profile);
  const phone = await open(browser, url, screen);
  phone.close = () => forget(profile);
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

/// Lets the page draw frames until `check` gives something, and gives that: the answers of a server, and what the
/// browser does in the background, come between them. Fails with `what` after `seconds`.
export async function until(phone, what, check, seconds = kWaitSeconds) {
  for (const end = Date.now() + seconds * 1000;;) {
    const value = await check();
    if (value)
      return value;
    if (Date.now() > end)
      throw new Error(`${what} did not come in ${seconds} s`);
    await frames(phone, 10);
  }
}

function controlOf(ui, ending) {
  return ui.controls.find(({ path }) => path === ending || path.endsWith("/" + ending));
}

export function has(ui, ending) {
  return controlOf(ui, ending) !== undefined;
}

/// Whether `control` stands where it stood at the look before, `last`: one that still slides or grows in would leave
/// the finger behind.
function isSteady(control, last) {
  return control !== undefined && last?.path === control.path && last.at.join() === control.at.join();
}

/// Taps the control that ends with `ending` once it is there and stands still. `askOf` sends a line to the game, and
/// `until(what, check)` lets it play until `check` gives something: the page's frames, or a desktop's own.
export async function tapWhenSteady(askOf, until, ending) {
  let last;
  const control = await until(ending, async () => {
    const seen = controlOf(await askOf("ui"), ending);
    const isStill = isSteady(seen, last);
    last = seen;
    return isStill && seen;
  });
  await askOf(`tap ${control.path}`);
}

/// What the player taps to go on from the report of the time away, from `ui`: its "Continue", or where an offer to
/// double the earnings stands in its place, the report's close button. Nothing while the report is not shown, or
/// while it comes in and can't be touched yet; `isShown` says whether it is there.
export function awayReportAnswer(ui) {
  const report = ui.controls.filter(({ path }) => path.includes("AwayReport/"));
  return {
    isShown: report.length > 0 || ui.texts.some(({ path }) => path.includes("AwayReport/")),
    answer: report.find(({ label }) => label === "Continue") ?? report.find(({ path }) => path.endsWith("Frame/Close")),
  };
}

/// Lets the page run until it shows the shop with nothing over it, closing the report of the time away, which a shop
/// that has just loaded may show, as the player does. `askOf` sends a line to the game whose shop it is: the page's,
/// or another device's while the page runs.
export async function untilShop(phone, askOf = (line) => ask(phone, line)) {
  let ui, last;
  try {
    await until(phone, "the shop", async () => {
      ui = await askOf("ui");
      const { isShown, answer } = awayReportAnswer(ui);
      if (isSteady(answer, last))
        await askOf(`tap ${answer.path}`);
      last = answer;
      return !isShown && has(ui, "Hud/BottomBar/Shop");
    });
  } catch (error) {
    error.message += `: ${ui?.texts.map(({ text }) => text).join(" | ")}`;
    throw error;
  }
}

/// Lets the page draw so many frames, in real time.
export async function frames(phone, count) {
  await phone.page.evaluate((left) => new Promise((done) => {
                              const next = () => (--left <= 0 ? done() : requestAnimationFrame(next));
                              requestAnimationFrame(next);
                            }),
                            count);
}

/// Lets the page draw for `seconds`, in real time, and resolves to the number of frames that it drew.
export async function framesIn(page, seconds) {
  return page.evaluate((seconds) => new Promise((done) => {
                         let shown = 0;
                         const end = performance.now() + seconds * 1000;
                         const next = () =>
                           (++shown, performance.now() < end ? requestAnimationFrame(next) : done(shown));
                         requestAnimationFrame(next);
                       }),
                       seconds);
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
  await phone.cdp.send("Browser.setWindowBounds",
                       { windowId, bounds: { windowState: isHidden ? "minimized" : "normal" } });
  await phone.page.waitForFunction((hidden) => document.hidden === hidden, {}, isHidden);
}

/// Closes the browser as its player does: each page goes first, with its "pagehide", at which the game saves. The
/// browser's own command to close skips that, and quits while a save made as the page is hidden is still on its way.
export async function quit(browser) {
  for (const page of await browser.pages())
    await page.close();
  await close(browser);
}

/// Kills the browser as the system kills an app, without a chance to save, and waits until it and its helpers have
/// gone.
export async function kill(browser) {
  try {
    process.kill(-browser.process().pid, "SIGKILL");
  } catch {
  }
  await untilGone(browser, kCloseSeconds, true);
  browsers.delete(browser);
}

/// Whether the browser's storage holds a folder copied at `since` (the page's clock) or later.
export async function isSaved(phone, since) {
  const { saveStore } = await pageContract();
  return phone.page.evaluate(savedSince, since, saveStore);
}

/// Waits until the browser's storage holds a folder copied at `since` (the page's clock) or later.
export async function untilSaved(phone, since) {
  const { saveStore } = await pageContract();
  await phone.page.waitForFunction(savedSince, { timeout: 30_000, polling: 100 }, since, saveStore);
}

/// In the page: whether its database holds a folder of the store's that was copied at `from` or later.
function savedSince(from, store) {
  return new Promise((done) => {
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
  });
}
