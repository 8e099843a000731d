// The page on a phone: it opens cleanly and sharp, and the shop outlives a hidden page, a reload and the browser.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./support/site.js";
import { ask, forget, frames, kill, launch, newProfile, open, quit, reload, setHidden, untilSaved } from "./support/phone.js";

let site;
before(async () => { site = await serve(); });
after(() => site.close());

/// The shop kept in this profile, in a new browser, after the playtest command `first` if one is given.
async function openShop(profile, first) {
  const browser = await launch(profile);
  const phone = await open(browser, site.url);
  if (first)
    await ask(phone, first);
  await ask(phone, "boot");
  return { profile, browser, phone };
}

/// A new shop in a new browser, whose profile is forgotten after the test; past the tutorial unless `first` says.
async function newShop(test, first = "skip-tutorial") {
  const profile = await newProfile();
  test.after(() => forget(profile));
  return openShop(profile, first);
}

/// Runs `checks`, then sees that the page reported nothing wrong. The browser is closed either way.
async function lastLook(shop, checks) {
  try {
    await checks();
    assert.deepEqual(shop.phone.problems, []);
  } finally {
    await shop.browser.close();
  }
}

const kName = "Web Foil Corner";
const kPacks = 4321;
/// Each with a change of its own, so that a change lost once can't be made up by the one before.
const kRounds = 3;

describe("the page", { timeout: 600_000 }, () => {
  it("opens on the shop with no error, full screen and sharp at the phone's pixel ratio", async (test) => {
    const shop = await newShop(test);
    await lastLook(shop, async () => {
      const { controls } = await ask(shop.phone, "ui");
      assert.ok(controls.some(({ path }) => path.endsWith("BottomBar/Restock")), "the shop's bar is there");
      const canvas = await shop.phone.page.evaluate(() => {
        const { width, height, clientWidth, clientHeight } = document.getElementById("canvas");
        return { width, height, clientWidth, clientHeight, scrolls: document.scrollingElement.scrollHeight > innerHeight };
      });
      assert.deepEqual(canvas, { width: Math.round(412 * 2.625), height: Math.round(915 * 2.625), clientWidth: 412,
                                 clientHeight: 915, scrolls: false });
      assert.equal((await ask(shop.phone, "stats")).faults, 0);
    });
  });

  it("saves when hidden, so that a browser killed while it is hidden loses nothing", async (test) => {
    const shop = await newShop(test);
    await ask(shop.phone, `set m_PackOpenCount ${kPacks}`);
    const hiddenAt = await shop.phone.page.evaluate(() => Date.now());
    await setHidden(shop.phone, true);
    await untilSaved(shop.phone, hiddenAt);
    await kill(shop.browser);

    Object.assign(shop, await openShop(shop.profile));
    await lastLook(shop, async () => {
      assert.equal((await ask(shop.phone, "state")).state.m_PackOpenCount, kPacks);
    });
  });

  it("shows the same shop after each reload, and each time the browser is closed and opened again", async (test) => {
    const shop = await newShop(test);
    await lastLook(shop, async () => {
      for (let round = 1; round <= kRounds; ++round) {
        const name = `${kName} ${round}`;
        await ask(shop.phone, `set m_PlayerName "${name}"`);
        await reload(shop.phone);
        await ask(shop.phone, "boot");
        assert.equal((await ask(shop.phone, "state")).state.m_PlayerName, name, `after reload ${round}`);

        await ask(shop.phone, `set m_PackOpenCount ${kPacks + round}`);
        await quit(shop.browser);
        Object.assign(shop, await openShop(shop.profile));
        const { state } = await ask(shop.phone, "state");
        assert.deepEqual([state.m_PlayerName, state.m_PackOpenCount], [name, kPacks + round],
                         `after the browser was closed, ${round}`);
      }
    });
  });

  it("reports what the shop earned while the page was hidden, when it is shown again", async (test) => {
    const shop = await newShop(test, "arrange middle");
    await lastLook(shop, async () => {
      const coins = async () => (await ask(shop.phone, "state")).state.m_CoinValue;
      const isReported = async () =>
        (await ask(shop.phone, "ui")).controls.some(({ path }) => path.includes("/AwayReport/"));
      const before = await coins();
      await setHidden(shop.phone, true);
      await ask(shop.phone, "away 3600");
      assert.equal(await isReported(), false, "reported while the page is still hidden");
      await setHidden(shop.phone, false);
      await frames(shop.phone, 10);
      assert.equal(await isReported(), true, "reported once the page is shown");
      const after = await coins();
      assert.ok(after.notation > before.notation || (after.notation === before.notation && after.value > before.value),
                `earned nothing: ${JSON.stringify(before)} → ${JSON.stringify(after)}`);
    });
  });
});
