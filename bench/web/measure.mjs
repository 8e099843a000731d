// Measures the web page on this machine, by hand: what a first visit downloads, how long the page takes to show the
// shop, the main thread's busy time in each of the page's own frames on a phone's screen (a quiet shop and the
// busiest, with the processor as it is and slowed four times) and what it goes on, a drawn frame of the busiest shop
// beside the desktop's in the same run, and the page's memory.
//
//   node bench/web/measure.mjs [--desktop build/release/bin/playtest] [--frames 300] [--seconds 10] [--only load]
//                              [--weigh FOLDER[,FOLDER...]]
//
// `--only load` measures only the first visit and the visit back. `--weigh` weighs the first visit of the players'
// pages in those folders (each a build's build/web/site) one after the other, in place of this build's.
//
// It needs the web build (the players' page in build/web/site, whose files it weighs, and the playtest page beside it,
// which it plays), the release build's foil-server and the packages of tests/web (npm ci there). Times mean little
// unless the machine is idle.
import {spawn, execFileSync} from "node:child_process";
import {readFileSync, readdirSync, statSync} from "node:fs";
import {join, resolve} from "node:path";
import {createInterface} from "node:readline";
import {brotliCompressSync, constants, gzipSync} from "node:zlib";
import {serveSite, shippedSiteFolder, siteFolder} from "../../tools/drivers/web/backend.mjs";
import {
  ask,
  forget,
  frames,
  framesIn,
  kPhone,
  launch,
  newProfile,
  open,
  setHidden
} from "../../tools/drivers/web/phone.mjs";
import {arrangeBusiestShop, kShops} from "./shops.mjs";

const options = {
  desktop: "build/release/bin/playtest",
  frames: 300,
  seconds: 10
};
for (let i = 2; i < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const kFrames = Number(options.frames);
/// Of the page's own frames, for each shop and processor.
const kSeconds = Number(options.seconds);
/// A phone's processor is about this many times slower than one of this machine's cores.
const kSlowedProcessor = 4;
/// The desktop's benchmarks draw at this size; the page draws the same pixels for a fair ratio.
const kBenchScreen = {
  width: 540,
  height: 960,
  deviceScaleFactor: 1,
  isMobile: true,
  hasTouch: true
};

const rows = [];
function report(figure, value, unit = "") {
  rows.push([figure, value, unit]);
  console.log(`${figure.padEnd(58)} ${String(value).padStart(10)} ${unit}`);
}
const mb = (bytes) => (bytes / 1e6).toFixed(1);

// ---- Every file of the page, plain and compressed as a server might send it.

/// The players' page's files, by their path in its folder: all that the page and its service worker fetch.
function siteFiles(folder = shippedSiteFolder, under = "") {
  return readdirSync(join(folder, under)).flatMap((name) => {
    const path = under ? `${under}/${name}` : name;
    if (statSync(join(folder, path)).isDirectory())
      return siteFiles(folder, path);
    // Written for the scripts that drive the page; the page itself has it in its script. A copy that the build
    // compressed is another form of its file.
    return name === "contract.mjs" || name.endsWith(".br") ? [] : [path];
  });
}

function measureDownload(folder, label) {
  let plain = 0, gzip = 0, brotli = 0, sounds = 0;
  for (const name of siteFiles(folder)) {
    const bytes = readFileSync(join(folder, name));
    plain += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    if (name.startsWith("sounds/")) {
      sounds += bytes.length;
      continue;
    }
    report(`  ${name}, plain / brotli`, `${mb(bytes.length)} / ${mb(brotliCompressSync(bytes).length)}`, "MB");
  }
  report("  the sounds, Opus", mb(sounds), "MB");
  report(`${label}first visit: plain, gzip -9, brotli 11`, `${mb(plain)}, ${mb(gzip)}, ${(brotli / 1e6).toFixed(3)}`,
         "MB");
}

// ---- Our own server, foil-server, which sends the build's brotli copies or gzip and logs the bytes of each answer.

async function serveCompressed() {
  const site = await serveSite();
  site.sent = 0;
  site.onAnswer((path, status, bytes) => { site.sent += bytes; });
  return site;
}

// ---- From page load to the shop's first frame, for a new player and for one who comes back, and what each
// downloads from the server, the service worker's copies included.

async function untilShop(phone) {
  return phone.page.evaluate(() => new Promise((done) => {
                               const look = () => {
                                 try {
                                   const ui = JSON.parse(window.playtest("ui"));
                                   // The shop's bar is drawn, under the tutorial's cover too.
                                   if (ui.ok && ui.texts.some(({ path }) => path.includes("BottomBar/")))
                                     return done(performance.now());
                                 } catch {
                                 }
                                 setTimeout(look, 20);
                               };
                               look();
                             }));
}

async function measureLoad(site) {
  const profile = await newProfile();
  const browser = await launch(profile);
  try {
    const page = (await browser.pages())[0];
    await page.setViewport(kPhone);
    site.sent = 0;
    await page.goto(site.url);
    report("page load to the shop's first frame, new player", (await untilShop({ page })).toFixed(0), "ms");
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    // The sounds come after the shop's first frame.
    const sounds = siteFiles().filter((name) => name.startsWith("sounds/")).length;
    await page.waitForFunction((count) =>
                                 performance.getEntriesByType("resource")
                                   .filter(({ name, responseEnd }) => name.includes("/sounds/") && responseEnd > 0)
                                   .length >= count,
                               {}, sounds);
    report("  sent by our server (brotli, or gzip), with the service worker's copies", mb(site.sent), "MB");
    const phone = await open(browser, site.url);
    await ask(phone, "skip-tutorial");
    await setHidden(phone, true);
    await setHidden(phone, false);
    site.sent = 0;
    await phone.page.reload();
    report("the same, a player who comes back (files cached)", (await untilShop(phone)).toFixed(0), "ms");
    report("  sent by our server", mb(site.sent), "MB");
  } finally {
    await browser.close();
    await forget(profile);
  }
}

// ---- A drawn frame of the busiest shop, late in the game, in the page and on the desktop, with the same commands.

const kDrawn = `wait ${kFrames / 60} drawn`;

async function measureDesktop() {
  const folder = execFileSync("mktemp", ["-d", "/tmp/ff-measure-XXXX"]).toString().trim();
  const game = spawn(resolve(options.desktop), ["--data-dir", folder, "--size", "540x960", "--seed", "1"],
                     { stdio: ["pipe", "pipe", "ignore"] });
  const lines = createInterface({ input: game.stdout })[Symbol.asyncIterator]();
  const command = async (line) => {
    game.stdin.write(line + "\n");
    const answer = JSON.parse((await lines.next()).value);
    if (!answer.ok)
      throw new Error(`${line}: ${answer.error}`);
    return answer;
  };
  await arrangeBusiestShop(command);
  await command("draw");
  const start = performance.now();
  await command(kDrawn);
  const milliseconds = (performance.now() - start) / kFrames;
  const { customers, drawCalls } = await command("stats");
  game.stdin.end();
  await new Promise((done) => game.once("exit", done));
  execFileSync("rm", ["-rf", folder]);
  return { milliseconds, customers, drawCalls };
}

async function measurePage(site) {
  const profile = await newProfile();
  const browser = await launch(profile);
  try {
    const phone = await open(browser, site.url, kBenchScreen);
    await arrangeBusiestShop((line) => ask(phone, line));
    await ask(phone, "draw");
    // Reading a pixel back waits for the drawing to be done, and not only asked for.
    const milliseconds = await phone.page.evaluate((line, frames) => {
      const gl = document.getElementById("canvas").getContext("webgl2");
      const pixel = new Uint8Array(4);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      const start = performance.now();
      window.playtest(line);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      return (performance.now() - start) / frames;
    }, kDrawn, kFrames);
    const { customers, drawCalls } = await ask(phone, "stats");
    const memory = await measureMemory(browser, phone);
    return { milliseconds, customers, drawCalls, memory };
  } finally {
    await browser.close();
    await forget(profile);
  }
}

// ---- The main thread in the page's own frames, on a phone's screen: how long it is busy in each, and on what. A
// profile of the page's thread gives each sample to a function, and the function's place tells the kind of work: the
// game's WebAssembly, the browser's WebGL and Canvas 2D calls, and the rest (the page's script, the browser's own
// work between frames, collecting garbage).

function splitProfile(profile, names) {
  const kinds = new Map(); // node id -> kind
  for (const { id, callFrame } of profile.nodes) {
    const { functionName, url } = callFrame;
    let kind = "rest";
    if (functionName === "(idle)")
      kind = "idle";
    else if (url.startsWith("wasm://") || url.endsWith(".wasm"))
      kind = "WebAssembly";
    else if (!url && names.webgl.includes(functionName))
      kind = "WebGL";
    else if (!url && names.canvas.includes(functionName))
      kind = "Canvas 2D";
    kinds.set(id, kind);
  }
  const split = { WebAssembly: 0, WebGL: 0, "Canvas 2D": 0, rest: 0, idle: 0 };
  profile.samples.forEach((node, at) => { split[kinds.get(node)] += profile.timeDeltas[at] / 1000; });
  return split;
}

async function measureFrames(site, shop) {
  const profile = await newProfile();
  const browser = await launch(profile);
  try {
    const phone = await open(browser, site.url, kPhone);
    await kShops[shop]((line) => ask(phone, line));
    const { customers } = await ask(phone, "stats");
    const names =
      await phone.page.evaluate(() => ({
                                  webgl: Object.getOwnPropertyNames(WebGL2RenderingContext.prototype),
                                  canvas: [
                                    ...Object.getOwnPropertyNames(CanvasRenderingContext2D.prototype),
                                    ...Object.getOwnPropertyNames(OffscreenCanvasRenderingContext2D.prototype)
                                  ],
                                }));
    await phone.cdp.send("Profiler.enable");
    await phone.cdp.send("Profiler.setSamplingInterval", { interval: 100 });
    for (const rate of [1, kSlowedProcessor]) {
      await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate });
      await frames(phone, 30);
      await phone.cdp.send("Profiler.start");
      const count = await framesIn(phone.page, kSeconds);
      const split = splitProfile((await phone.cdp.send("Profiler.stop")).profile, names);
      const busy = split.WebAssembly + split.WebGL + split["Canvas 2D"] + split.rest;
      const processor = rate === 1 ? "this machine's core" : `slowed ${rate} times`;
      report(`${shop} shop (${customers} customers), 412 x 915 at 2.625, ${processor}: frames a second`,
             (count / kSeconds).toFixed(1));
      report("  main thread busy, a frame", (busy / count).toFixed(2), "ms");
      const shares = ["WebAssembly", "WebGL", "Canvas 2D", "rest"].map((kind) => `${(split[kind] / count).toFixed(2)}`);
      report("  of which WebAssembly, WebGL, Canvas 2D, the rest", shares.join(", "), "ms");
    }
    await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  } finally {
    await browser.close();
    await forget(profile);
  }
}

// ---- The page's memory: the game's own heap, the page's JavaScript, and the browser's processes that serve it.

function residentOf(pid) {
  try {
    const status = readFileSync(`/proc/${pid}/status`, "utf8");
    return Number(/VmRSS:\s+(\d+) kB/.exec(status)[1]) * 1024;
  } catch {
    return 0;
  }
}

function processesOf(root) {
  const all = [];
  const children = (pid) => {
    try {
      return readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").trim().split(/\s+/).filter(Boolean).map(Number);
    } catch {
      return [];
    }
  };
  const visit = (pid) => {
    let command = "";
    try {
      command = readFileSync(`/proc/${pid}/cmdline`, "utf8");
    } catch {
    }
    all.push({ pid, type: /--type=([\w-]+)/.exec(command)?.[1] ?? "browser" });
    children(pid).forEach(visit);
  };
  visit(root);
  return all;
}

async function measureMemory(browser, phone) {
  const heap = await phone.page.evaluate(() => (typeof HEAP8 === "undefined" ? 0 : HEAP8.length));
  await phone.cdp.send("Performance.enable");
  const { metrics } = await phone.cdp.send("Performance.getMetrics");
  const javascript = metrics.find(({ name }) => name === "JSHeapUsedSize")?.value ?? 0;
  const byType = {};
  for (const { pid, type } of processesOf(browser.process().pid))
    byType[type] = (byType[type] ?? 0) + residentOf(pid);
  return { heap, javascript, byType };
}

async function measureTheRest(site) {
  for (const shop of Object.keys(kShops))
    await measureFrames(site, shop);
  const desktop = await measureDesktop();
  const page = await measurePage(site);
  report(`desktop, drawn at 540 x 960, ${desktop.customers} customers, ${desktop.drawCalls} draw calls`,
         desktop.milliseconds.toFixed(1), "ms");
  report(`page, drawn at 540 x 960, ${page.customers} customers, ${page.drawCalls} draw calls`,
         page.milliseconds.toFixed(1), "ms");
  report("page / desktop", (page.milliseconds / desktop.milliseconds).toFixed(2), "x");
  report("the game's heap (WebAssembly memory)", mb(page.memory.heap), "MB");
  report("the page's JavaScript heap, used", mb(page.memory.javascript), "MB");
  for (const [type, bytes] of Object.entries(page.memory.byType))
    report(`resident: Chromium's ${type} processes`, mb(bytes), "MB");
}

const site = await serveCompressed();
try {
  console.log(`The page in ${siteFolder}, served at ${site.url}`);
  const weighed = options.weigh ? options.weigh.split(",").map((folder) => resolve(folder)) : [shippedSiteFolder];
  for (const folder of weighed)
    measureDownload(folder, weighed.length > 1 ? `${folder}: ` : "");
  await measureLoad(site);
  if (options.only !== "load")
    await measureTheRest(site);
} finally {
  await site.close();
}
