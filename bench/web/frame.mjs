// The page's frame on a phone's screen (412 x 915 at 2.625), measured beside a floor page in the same run, by hand:
// the main thread's time on a core in each frame, as the kernel counts it, at this machine's speed and times four
// for a phone's slower core, beside what the same thread takes with Chromium's processor throttled four times.
//
//   node bench/web/frame.mjs [--rounds 3] [--seconds 10] [--site FOLDER[,FOLDER...]]
//
// Given more than one build of the page (as before and after a change), each one's shops take their turns too.
//
// WebGL goes through ANGLE to the system's OpenGL (llvmpipe here), whose drawing runs in the GPU process's own
// threads, as a phone's GPU takes it off the page's main thread. The floor page (floor.html) draws the busiest
// shop's world with the game's own shaders and nothing else, so it is what the drawing alone asks of the main thread.
// The floor, the quiet shop and the busiest take turns, each in a browser of its own, round after round. It needs
// the web build (its playtest page, build/web/playtest), the release build's foil-server and the packages of tests/web
// (npm ci there). Times mean little unless the machine is idle.
import {readFileSync, readdirSync} from "node:fs";
import {basename, resolve} from "node:path";
import {ask, forget, framesIn, kPhone, launch, newProfile, open} from "../../tools/drivers/web/phone.mjs";
import {serveSite, siteFolder} from "../../tools/drivers/web/backend.mjs";
import {kShops} from "./shops.mjs";

const options = {
  rounds: 3,
  seconds: 10
};
for (let i = 2; i < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const kRounds = Number(options.rounds);
const kSeconds = Number(options.seconds);
/// A phone's processor is about this many times slower than one of this machine's cores.
const kSlowedProcessor = 4;
/// WebGL through ANGLE to OpenGL, which Mesa draws on the processor in the GPU process.
const kDrawing = ["--use-angle=gl-egl", "--ignore-gpu-blocklist"];
const kFloor = new URL("floor.html", import.meta.url).href;

// ---- The kernel's count of a thread's time on a core.

/// Nanoseconds that the thread has run, from its schedstat.
function runTime(pid, tid) {
  try {
    return Number(readFileSync(`/proc/${pid}/task/${tid}/schedstat`, "utf8").split(" ")[0]);
  } catch {
    return 0;
  }
}

function threadsOf(pid) {
  try {
    return readdirSync(`/proc/${pid}/task`).map((tid) => ({ pid, tid: Number(tid) }));
  } catch {
    return [];
  }
}

/// The browser's processes by their kind, "renderer" and "gpu-process" among them.
function processesOf(root) {
  const all = [];
  const visit = (pid) => {
    let command = "";
    try {
      command = readFileSync(`/proc/${pid}/cmdline`, "utf8");
    } catch {
    }
    all.push({ pid, type: /--type=([\w-]+)/.exec(command)?.[1] ?? "browser" });
    let children = [];
    try {
      children = readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").trim().split(/\s+/).filter(Boolean);
    } catch {
    }
    children.map(Number).forEach(visit);
  };
  visit(root);
  return all;
}

/// What the renderers' main threads (each the thread that bears its process's id) and the GPU process have run so
/// far, in nanoseconds.
function clocks(browser) {
  const processes = processesOf(browser.process().pid);
  const mains = processes.filter(({ type }) => type === "renderer")
                  .flatMap(({ pid }) => threadsOf(pid).filter(({ tid }) => tid === pid));
  const gpu = processes.filter(({ type }) => type === "gpu-process").flatMap(({ pid }) => threadsOf(pid));
  return {
    mains: new Map(mains.map(({ pid, tid }) => [`${pid}/${tid}`, runTime(pid, tid)])),
    gpu: gpu.reduce((sum, { pid, tid }) => sum + runTime(pid, tid), 0),
  };
}

/// Frames shown in `kSeconds`, and what the page's main thread and the GPU process ran meanwhile, in ms a frame.
/// Of the renderers' main threads, the page's is the one that ran most.
async function measureFrames(browser, page) {
  const before = clocks(browser);
  const count = await framesIn(page, kSeconds);
  const after = clocks(browser);
  const main = Math.max(...[...after.mains].map(([thread, time]) => time - (before.mains.get(thread) ?? 0)));
  return { perSecond: count / kSeconds, main: main / 1e6 / count, gpu: (after.gpu - before.gpu) / 1e6 / count };
}

// ---- The pages.

/// The game's mesh shaders, as the page compiles them.
async function gameShaders(site) {
  const profile = await newProfile();
  const browser = await launch(profile, kDrawing);
  try {
    const page = (await browser.pages())[0];
    await page.evaluateOnNewDocument(() => {
      window.ffShaderSources = [];
      const original = WebGL2RenderingContext.prototype.shaderSource;
      WebGL2RenderingContext.prototype.shaderSource = function(shader, source) {
        window.ffShaderSources.push(source);
        return original.call(this, shader, source);
      };
    });
    await open(browser, site.url, kPhone);
    const sources = await page.evaluate(() => window.ffShaderSources);
    const vertex = sources.find((source) => source.includes("inRowX"));
    const fragment = sources.find((source) => /result = color;/.test(source) && !source.includes("sampler2D"));
    if (!vertex || !fragment)
      throw new Error("the page compiled no mesh shaders");
    return { vertex, fragment };
  } finally {
    await browser.close();
    await forget(profile);
  }
}

/// Opens one of the pages in a browser of its own, ready to measure: `floor`, or a shop of `kShops`.
async function opened({ which, site }, shaders) {
  const profile = await newProfile();
  const browser = await launch(profile, kDrawing);
  const close = async () => {
    await browser.close();
    await forget(profile);
  };
  try {
    if (!site) {
      const page = (await browser.pages())[0];
      await page.setViewport(kPhone);
      await page.goto(kFloor);
      const drawn = await page.evaluate((given) => window.floorStart(given), shaders);
      const label = `floor: ${drawn.draws} draws, ${drawn.instances} instances, ${drawn.triangles} triangles`;
      return { browser, page, cdp: await page.createCDPSession(), label, close };
    }
    const phone = await open(browser, site.url, kPhone);
    await kShops[which]((line) => ask(phone, line));
    const { customers } = await ask(phone, "stats");
    const label = `${site.name}${which} shop: ${customers} customers`;
    return { browser, page: phone.page, cdp: phone.cdp, label, close };
  } catch (error) {
    await close();
    throw error;
  }
}

async function renderer(site) {
  const profile = await newProfile();
  const browser = await launch(profile, kDrawing);
  try {
    const phone = await open(browser, site.url, kPhone);
    return await phone.page.evaluate(() => {
      const gl = document.getElementById("canvas").getContext("webgl2");
      const named = gl.getExtension("WEBGL_debug_renderer_info");
      return named ? gl.getParameter(named.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
    });
  } finally {
    await browser.close();
    await forget(profile);
  }
}

// ---- The run.

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const range = (values) => `${Math.min(...values).toFixed(2)}-${Math.max(...values).toFixed(2)}`;
const line = (figure, value) => console.log(`${figure.padEnd(64)} ${value}`);

const folders = options.site ? options.site.split(",").map((folder) => resolve(folder)) : [siteFolder];
const sites = [];
try {
  for (const folder of folders) {
    const site = await serveSite(folder);
    site.name = folders.length > 1 ? `${basename(folder)}, ` : "";
    sites.push(site);
  }
  line("drawn by", await renderer(sites[0]));
  const shaders = await gameShaders(sites[0]);
  const pages = [{ which: "floor" }, ...sites.flatMap((site) => Object.keys(kShops).map((which) => ({ which, site })))];
  const results = pages.map(() => []);
  for (let round = 1; round <= kRounds; ++round) {
    for (const [index, shown] of pages.entries()) {
      const { browser, page, cdp, label, close } = await opened(shown, shaders);
      try {
        const at = {};
        for (const rate of [1, kSlowedProcessor]) {
          await cdp.send("Emulation.setCPUThrottlingRate", { rate });
          at[rate] = await measureFrames(browser, page);
        }
        results[index].push({ label, at });
        const [one, slowed] = [at[1], at[kSlowedProcessor]];
        line(`round ${round}, ${label}`, "");
        line("  main thread on a core, ms a frame: at 1x, times four; throttled 4x",
             `${one.main.toFixed(2)}, ${(one.main * kSlowedProcessor).toFixed(1)}; ${slowed.main.toFixed(1)}`);
        line("  frames a second at 1x, throttled; GPU process at 1x, ms a frame",
             `${one.perSecond.toFixed(1)}, ${slowed.perSecond.toFixed(1)}; ${one.gpu.toFixed(1)}`);
      } finally {
        await close();
      }
    }
  }
  console.log(`\nMedians of ${kRounds} rounds, [least-most]; ratios to the floor round by round:`);
  const floor = results[0];
  for (const [index, rounds] of results.entries()) {
    const one = rounds.map(({ at }) => at[1].main), slowed = rounds.map(({ at }) => at[kSlowedProcessor].main);
    line(`${rounds[0].label}`, "");
    line("  on a core at 1x, times four, throttled 4x (ms a frame)",
         `${median(one).toFixed(2)} [${range(one)}], ${(median(one) * kSlowedProcessor).toFixed(1)}, ` +
           `${median(slowed).toFixed(1)} [${range(slowed)}]`);
    if (index === 0)
      continue;
    const ratio = (kind) => rounds.map(({ at }, i) => at[kind].main / floor[i].at[kind].main);
    line("  times the floor: on a core, throttled",
         `${median(ratio(1)).toFixed(2)} [${range(ratio(1))}], ` +
           `${median(ratio(kSlowedProcessor)).toFixed(2)} [${range(ratio(kSlowedProcessor))}]`);
  }
} finally {
  await Promise.all(sites.map((site) => site.close()));
}
