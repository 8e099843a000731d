// The page on a phone: it opens cleanly and sharp, and the shop outlives a hidden page, a reload and the browser.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./support/site.js";
import { ask, forget, kill, launch, newProfile, open, reload, setHidden, untilSaved } from "./support/phone.js";

let site;
before(async () => { site = await serve(); });
after(() => site.close());

/// Opens a new shop in a new browser, past the tutorial.
async function newShop(profile) {
  const browser = await launch(profile);
  const phone = await open(browser, site.url);
  await ask(phone, "skip-tutorial");
  await ask(phone, "boot");
  return { browser, phone };
}

async function reopen(profile) {
  const browser = await launch(profile);
  const phone = await open(browser, site.url);
  await ask(phone, "boot");
  return { browser, phone };
}

const kName = "Web Foil Corner";
const kPacks = 4321;

describe("the page", { timeout: 600_000 }, () => {
  it("opens on the shop with no error, full screen and sharp at the phone's pixel ratio", async (test) => {
    const profile = await newProfile();
    test.after(() => forget(profile));
    const { browser, phone } = await newShop(profile);
    try {
      const { controls } = await ask(phone, "ui");
      assert.ok(controls.some(({ path }) => path.endsWith("BottomBar/Restock")), "the shop's bar is there");
      const canvas = await phone.page.evaluate(() => {
        const { width, height, clientWidth, clientHeight } = document.getElementById("canvas");
        return { width, height, clientWidth, clientHeight, scrolls: document.scrollingElement.scrollHeight > innerHeight };
      });
      assert.deepEqual(canvas, { width: Math.round(412 * 2.625), height: Math.round(915 * 2.625), clientWidth: 412,
                                 clientHeight: 915, scrolls: false });
      assert.equal((await ask(phone, "stats")).faults, 0);
      assert.deepEqual(phone.problems, []);
    } finally {
      await browser.close();
    }
  });

  it("saves when hidden, so that a browser killed while it is hidden loses nothing", async (test) => {
    const profile = await newProfile();
    test.after(() => forget(profile));
    let { browser, phone } = await newShop(profile);
    await ask(phone, `set m_PackOpenCount ${kPacks}`);
    const hiddenAt = await phone.page.evaluate(() => Date.now());
    await setHidden(phone, true);
    await untilSaved(phone, hiddenAt);
    await kill(browser);

    ({ browser, phone } = await reopen(profile));
    try {
      assert.equal((await ask(phone, "state")).state.m_PackOpenCount, kPacks);
      assert.deepEqual(phone.problems, []);
    } finally {
      await browser.close();
    }
  });

  it("shows the same shop after a reload, and after the browser is closed and opened again", async (test) => {
    const profile = await newProfile();
    test.after(() => forget(profile));
    let { browser, phone } = await newShop(profile);
    await ask(phone, `set m_PlayerName "${kName}"`);
    await reload(phone);
    await ask(phone, "boot");
    assert.equal((await ask(phone, "state")).state.m_PlayerName, kName, "after a reload");
    await ask(phone, `set m_PackOpenCount ${kPacks}`);
    await browser.close();

    ({ browser, phone } = await reopen(profile));
    try {
      const { state } = await ask(phone, "state");
      assert.deepEqual([state.m_PlayerName, state.m_PackOpenCount], [kName, kPacks], "after the browser was closed");
      assert.deepEqual(phone.problems, []);
    } finally {
      await browser.close();
    }
  });
});
