// Fingers on the glass: the tutorial followed by touches at its marker, and two fingers zooming the shop.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {serveSite} from "../../tools/drivers/web/backend.mjs";
import {ask, forget, launch, newProfile, open, pinch, touch} from "../../tools/drivers/web/phone.mjs";

const kMostTouches = 1200;
const kShopName = "Lucky Foil";

let site, profile, browser;
before(async () => {
  site = await serveSite();
  profile = await newProfile();
  browser = await launch(profile);
});
after(async () => {
  await browser.close();
  await forget(profile);
  await site.close();
});

/// Where the shop's furniture is on the screen, by path: the camera's zoom spreads it or gathers it.
async function furniture(phone) {
  const { controls } = await ask(phone, "ui");
  return new Map(controls.filter(({ path }) => path.includes("Furniture/")).map(({ path, at }) => [path, at]));
}

/// How far apart the furniture seen in both is, after as a share of before.
function growth(before, after) {
  const common = [...before.keys()].filter((path) => after.has(path));
  assert.ok(common.length >= 2, `furniture seen both times: ${common}`);
  const distance = (points, [a, b]) =>
    Math.hypot(points.get(a)[0] - points.get(b)[0], points.get(a)[1] - points.get(b)[1]);
  const pairs = common.flatMap((a, i) => common.slice(i + 1).map((b) => [a, b]));
  const sum = (points) => pairs.reduce((total, pair) => total + distance(points, pair), 0);
  return sum(after) / sum(before);
}

describe("touch", { timeout: 900_000 }, () => {
  it("plays the tutorial to its end by touching where its marker points", async () => {
    const phone = await open(browser, site.url);
    await ask(phone, "boot");
    let touches = 0, typed = 0;
    for (; !(await ask(phone, "state")).state.m_HasFinishedTutorial; ++touches) {
      assert.ok(touches < kMostTouches, "the tutorial ends");
      const { hint, keyboard } = await ask(phone, "ui");
      if (keyboard) {
        // The phone's keyboard types into the page's hidden field, which the page focuses with the next frame it
        // draws; playtest's frames may have asked for it before that.
        await phone.page.waitForFunction(() => document.activeElement?.id === "typing", { polling: "raf" });
        await phone.page.keyboard.type(kShopName);
        await phone.page.keyboard.press("Enter");
        ++typed;
      } else if (hint) {
        await touch(phone, hint);
      }
      // While nothing is pointed at, the shop goes about its business until the next step.
      await ask(phone, hint || keyboard ? "wait 0.4" : "wait 1.5");
    }
    const { state } = await ask(phone, "state");
    assert.equal(state.m_TutorialIndex, 2);
    assert.equal(state.m_PlayerName, kShopName);
    assert.ok(typed >= 1, "the shop was named on the keyboard");
    assert.equal((await ask(phone, "ui")).hint, null);
    assert.equal((await ask(phone, "stats")).faults, 0);
    assert.deepEqual(phone.problems, []);
  });

  it("zooms the shop in when two fingers move apart, and out when they close", async () => {
    const phone = await open(browser, site.url);
    await ask(phone, "arrange middle");
    await ask(phone, "wait 1");
    const start = await furniture(phone);
    await pinch(phone, 80, 260);
    await ask(phone, "wait 1");
    const zoomedIn = await furniture(phone);
    await pinch(phone, 260, 80);
    await ask(phone, "wait 1");
    const zoomedOut = await furniture(phone);
    assert.ok(growth(start, zoomedIn) > 1.1, `moving apart zooms in: ${growth(start, zoomedIn)}`);
    assert.ok(growth(zoomedIn, zoomedOut) < 0.9, `closing zooms out: ${growth(zoomedIn, zoomedOut)}`);
    // A pinch is not a tap: nothing opened under the fingers.
    assert.ok((await ask(phone, "ui")).controls.some(({ path }) => path.endsWith("BottomBar/Restock")));
    assert.deepEqual(phone.problems, []);
  });
});
