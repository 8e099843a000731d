// Counts the tasks that the page's main thread runs in each of its frames, by hand: a quiet shop on a phone's screen,
// its own frames for a few seconds, traced as DevTools traces them. Each task is named by the first piece of work of
// ours that it runs (an animation frame, a timer, an event, a promise's reaction), or as the browser's own.
//
//   node bench/web/tasks.mjs [--seconds 5] [--shop quiet|busiest]
//
// Beside it, the same for its zero: a page that only clears a WebGL 2 canvas of the same size in each frame, which
// shows the tasks that the browser runs for any page that draws.
//
// It needs the web build (its playtest page, build/web/playtest), the release build's foil-server and the packages of
// tests/web (npm ci there).
import {serveSite} from "../../tools/drivers/web/backend.mjs";
import {ask, forget, frames, kPhone, launch, newProfile, open} from "../../tools/drivers/web/phone.mjs";
import {kShops} from "./shops.mjs";

const options = {
  seconds: 5,
  shop: "quiet"
};
for (let i = 2; i < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];

const kCategories = [
  "toplevel", "devtools.timeline", "disabled-by-default-devtools.timeline", "v8.execute",
  "disabled-by-default-sequence_manager"
];
/// Seconds. Loading leaves timers of the browser's own behind it, which run out by then.
const kSettle = 15;
/// What a task runs, by the trace's name for it, in the order in which a name tells the task's kind.
const kKinds = [
  ["FireAnimationFrame", "animation frame"],
  ["TimerFire", "timer"],
  ["EventDispatch", "event"],
  ["V8.RunMicrotasks", "promise reactions"],
  ["RunMicrotasks", "promise reactions"],
  ["FunctionCall", "script"],
  ["v8.callFunction", "script"],
  ["EvaluateScript", "script"],
  ["v8.run", "script"],
  ["ProfileCall", "script"],
];

async function trace(phone, seconds) {
  const events = [];
  phone.cdp.on("Tracing.dataCollected", ({ value }) => events.push(...value));
  const done = new Promise((resolve) => phone.cdp.once("Tracing.tracingComplete", resolve));
  await phone.cdp.send("Tracing.start",
                       { traceConfig: { includedCategories: kCategories }, transferMode: "ReportEvents" });
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  await phone.cdp.send("Tracing.end");
  await done;
  return events;
}

function countTasks(events) {
  const mains = events.filter(({ name, args }) => name === "thread_name" && args?.name === "CrRendererMain");
  let best = null;
  for (const { pid, tid } of mains) {
    const own = events.filter((event) => event.pid === pid && event.tid === tid);
    const frameCount = own.filter(({ name }) => name === "FireAnimationFrame").length;
    if (!best || frameCount > best.frameCount)
      best = { own, frameCount };
  }
  const own = best.own.filter(({ ph, dur }) => ph === "X" && dur !== undefined).sort((a, b) => a.ts - b.ts);
  // A task that runs inside another (a nested loop's) is part of it.
  const tasks = [];
  for (const task of own.filter(({ name }) => name === "RunTask" || name === "ThreadControllerImpl::RunTask")) {
    const last = tasks[tasks.length - 1];
    if (!last || task.ts >= last.ts + last.dur)
      tasks.push(task);
  }
  const kinds = new Map();
  let busy = 0;
  for (const task of tasks) {
    const inside =
      own.filter(({ ts, dur, name }) => ts >= task.ts && ts + dur <= task.ts + task.dur && name !== task.name);
    const names = new Set(inside.map(({ name }) => name));
    const kind = kKinds.find(([name]) => names.has(name))?.[1] ?? "the browser's own";
    // Where the browser posted a task of its own.
    const posted = [task, ...inside].map(({ args }) => args?.src_func).find(Boolean) ?? "";
    const entry = kinds.get(kind) ?? { count: 0, milliseconds: 0, detail: new Map() };
    entry.count += 1;
    entry.milliseconds += task.dur / 1000;
    const event = inside.find(({ name }) => name === "EventDispatch");
    const call = inside.find(({ name }) => name === "FunctionCall");
    const what = event?.args?.data?.type ?? call?.args?.data?.functionName ?? call?.args?.data?.url ?? posted;
    if (what)
      entry.detail.set(what, (entry.detail.get(what) ?? 0) + 1);
    kinds.set(kind, entry);
    busy += task.dur / 1000;
  }
  return { frames: best.frameCount, tasks: tasks.length, busy, kinds };
}

const kZeroPage = `<!doctype html><body style="margin:0"><canvas id="canvas" style="width:100vw;height:100vh"></canvas>
<script>
  const canvas = document.getElementById("canvas");
  canvas.width = innerWidth * devicePixelRatio;
  canvas.height = innerHeight * devicePixelRatio;
  const gl = canvas.getContext("webgl2");
  const frame = (time) => {
    gl.clearColor((time / 1000) % 1, 0.5, 0.5, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
</script>`;

async function report(label, phone) {
  for (const rate of [1, 4]) {
    await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await frames(phone, 10);
    const { frames: count, tasks, busy, kinds } = countTasks(await trace(phone, Number(options.seconds)));
    console.log(`${label}, processor slowed ${rate} times: ${count} frames, ` +
                `${(tasks / count).toFixed(1)} tasks a frame, in tasks ${(busy / count).toFixed(1)} ms a frame`);
    for (const [kind, { count: many, milliseconds, detail }] of [...kinds].sort((a, b) => b[1].count - a[1].count)) {
      const what = [...detail].sort((a, b) => b[1] - a[1]).slice(0, 6).map(([name, n]) => `${name} ${n}`).join(", ");
      console.log(`  ${kind.padEnd(20)} ${(many / count).toFixed(2).padStart(6)} a frame, ` +
                  `${(milliseconds / count).toFixed(2).padStart(6)} ms a frame${what ? `  (${what})` : ""}`);
    }
  }
}

const site = await serveSite();
for (const which of ["zero", options.shop]) {
  const profile = await newProfile();
  const browser = await launch(profile);
  try {
    if (which === "zero") {
      const page = (await browser.pages())[0];
      await page.setViewport(kPhone);
      await page.setContent(kZeroPage);
      const phone = { page, cdp: await page.createCDPSession() };
      await frames(phone, 30);
      await report("a page that only clears its canvas", phone);
    } else {
      const phone = await open(browser, site.url, kPhone);
      const loaded = Date.now();
      await kShops[which]((line) => ask(phone, line));
      await frames(phone, 30);
      await new Promise((resolve) => setTimeout(resolve, Math.max(0, loaded + kSettle * 1000 - Date.now())));
      await report(`${which} shop`, phone);
    }
  } finally {
    await browser.close();
    await forget(profile);
  }
}
await site.close();
