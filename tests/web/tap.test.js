// A tap on a page that draws only a few frames a second: the finger goes down and up again between two frames, and
// the next frame shows what the tap did.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {serveSite} from "../../tools/drivers/web/backend.mjs";
import {ask, openAlone} from "../../tools/drivers/web/phone.mjs";

/// As a phone that is busy with other work.
const kSlowdown = 6;
const kTries = 5;

let site;
before(async () => { site = await serveSite(); });
after(() => site.close());

/// Counts the page's frames, each after the game's own, and notes after which frame the finger went down and up,
/// and after which one the screen first showed the sheet that `sheet` names.
function watchTap(sheet) {
  const watch = { frames: 0, pressedAfter: null, liftedAfter: null, answeredAfter: null };
  window.tapWatch = watch;
  const canvas = document.querySelector("canvas");
  canvas.addEventListener("pointerdown", () => { watch.pressedAfter ??= watch.frames; });
  canvas.addEventListener("pointerup", () => { watch.liftedAfter ??= watch.frames; });
  const next = () => {
    ++watch.frames;
    if (watch.liftedAfter !== null && watch.answeredAfter === null &&
        JSON.parse(window.playtest("ui")).texts.some(({ path }) => path.includes(sheet)))
      watch.answeredAfter = watch.frames;
    if (watch.answeredAfter === null)
      requestAnimationFrame(next);
  };
  requestAnimationFrame(next);
}

/// Closes the sheet with the back action, as the player may, and waits until it has gone.
async function closeSheet(phone, sheet) {
  await ask(phone, "back");
  for (const end = Date.now() + 120_000; Date.now() < end; await ask(phone, "wait 0.1")) {
    const { texts } = await ask(phone, "ui");
    if (!texts.some(({ path }) => path.includes(sheet)))
      return;
  }
  throw new Error(`the back action left ${sheet} open`);
}

describe("a tap on a busy page", { timeout: 600_000 }, () => {
  it("is answered in the first frame drawn after the finger lifts", async () => {
    const phone = await openAlone(site.url);
    try {
      await ask(phone, "arrange middle");
      await ask(phone, "wait 1");
      const { controls } = await ask(phone, "ui");
      const restock = controls.find(({ path }) => path.endsWith("BottomBar/Restock"));
      assert.ok(restock, "the bar's Restock is in reach");

      await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: kSlowdown });
      const [x, y] = restock.at;
      const finger = { x, y, id: 0, radiusX: 4, radiusY: 4, force: 1 };
      // The browser hands touches to the page with its frames, and on a busy machine it may hand the lift to a frame
      // of its own: such a tap is not the one looked for, and the sheet is closed for another.
      let tap;
      for (let left = kTries; left > 0 && !tap; --left) {
        await phone.page.evaluate(watchTap, "Sheets/Restock");
        // Both on their way before the page has drawn the next frame.
        await Promise.all([
          phone.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [finger] }),
          phone.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] }),
        ]);
        await phone.page.waitForFunction(() => window.tapWatch.answeredAfter !== null, { polling: 200 });
        const watched = await phone.page.evaluate(() => window.tapWatch);
        if (watched.pressedAfter === watched.liftedAfter)
          tap = watched;
        else
          await closeSheet(phone, "Sheets/Restock");
      }
      assert.ok(tap, `in ${kTries} tries the finger never went down and up between the same two frames`);
      assert.equal(tap.answeredAfter, tap.liftedAfter + 1, "the sheet shows in the frame after the tap");
      assert.deepEqual(phone.problems, []);
    } finally {
      await phone.close();
    }
  });
});
