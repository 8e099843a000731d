// Where the page's main thread spends a frame, by hand: a shop on a phone's screen, its own frames at this machine's
// speed, sampled by V8's profiler. It prints the functions that took most, by their own time and with what they
// called, in ms a frame.
//
//   node bench/web/profile.mjs [--seconds 10] [--shops quiet,busiest] [--top 25] [--site FOLDER]
//
// The page's WebAssembly carries no names, so its functions show as numbers. For names, link the playtest page once
// more with `--profiling-funcs` into a copy of its folder: the last line of
// `ninja -C build/web -t commands foil-and-fame-playtest`, with the flag added and `-o` pointed at the copy.
// It needs the web build, the release build's foil-server and the packages of tests/web (npm ci there).
import {resolve} from "node:path";
import {ask, forget, framesIn, kPhone, launch, newProfile, open} from "../../tools/drivers/web/phone.mjs";
import {serveSite, siteFolder} from "../../tools/drivers/web/backend.mjs";
import {kShops} from "./shops.mjs";

const options = {
  seconds: 10,
  shops: "quiet,busiest",
  top: 25
};
for (let i = 2; i < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
/// As frame.mjs draws: through ANGLE to the system's OpenGL, whose drawing runs in the GPU process.
const kDrawing = ["--use-angle=gl-egl", "--ignore-gpu-blocklist"];
/// Microseconds between samples.
const kInterval = 100;

/// Each function's own time and its time with what it called, in ms, from a profile of `Profiler.stop`. A function
/// that calls itself counts once in each sample.
function timesOf(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parentOf = new Map();
  for (const node of profile.nodes)
    for (const child of node.children ?? [])
      parentOf.set(child, node.id);
  const nameOf = ({ callFrame: { functionName, url, lineNumber } }) => `${functionName || "(anonymous)"}${
    url && !url.endsWith(".wasm") ? ` ${url.split("/").pop()}:${lineNumber + 1}` : ""}`;
  const own = new Map(), total = new Map();
  profile.samples.forEach((id, at) => {
    const ms = (profile.timeDeltas[at] ?? 0) / 1000;
    const leaf = nameOf(byId.get(id));
    own.set(leaf, (own.get(leaf) ?? 0) + ms);
    const seen = new Set();
    for (let node = id; node !== undefined; node = parentOf.get(node))
      seen.add(nameOf(byId.get(node)));
    for (const name of seen)
      total.set(name, (total.get(name) ?? 0) + ms);
  });
  return { own, total };
}

const site = await serveSite(options.site ? resolve(options.site) : siteFolder);
try {
  for (const which of options.shops.split(",")) {
    const profile = await newProfile();
    const browser = await launch(profile, kDrawing);
    try {
      const phone = await open(browser, site.url, kPhone);
      await kShops[which]((line) => ask(phone, line));
      await phone.cdp.send("Profiler.enable");
      await phone.cdp.send("Profiler.setSamplingInterval", { interval: kInterval });
      await phone.cdp.send("Profiler.start");
      const count = await framesIn(phone.page, Number(options.seconds));
      const { own, total } = timesOf((await phone.cdp.send("Profiler.stop")).profile);
      const idle = own.get("(idle)") ?? 0;
      const busy = [...own].reduce((sum, [name, ms]) => sum + (name === "(idle)" ? 0 : ms), 0);
      console.log(`${which} shop: ${count} frames, busy ${(busy / count).toFixed(2)} ms a frame, idle ` +
                  `${(idle / count).toFixed(2)}`);
      const list = (title, times) => {
        console.log(`  ${title}`);
        const sorted = [...times]
                         .filter(([name]) => !/^\((idle|root|program)\)$/.test(name))
                         .sort((a, b) => b[1] - a[1])
                         .slice(0, Number(options.top));
        for (const [name, ms] of sorted)
          console.log(`    ${(ms / count).toFixed(3).padStart(7)}  ${name}`);
      };
      list("own time, ms a frame", own);
      list("with what it called, ms a frame", total);
    } finally {
      await browser.close();
      await forget(profile);
    }
  }
} finally {
  await site.close();
}
