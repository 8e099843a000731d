// The screens of a shop well under way, in every language, on a phone and on a tablet: with the browser shaping the
// text, every label fits its box and every glyph is in the fonts.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { serve } from "./support/site.js";
import { ask, forget, kPhone, kTablet, launch, newProfile, open, touch, touchControl } from "./support/phone.js";

/// The names of the settings' language buttons, from the game's own list.
const kLanguages = [...readFileSync(new URL("../../src/shell/settings/Languages.h", import.meta.url), "utf8")
  .matchAll(/\{"(\w+)", "([\w-]+)", "[^"]+"\}/g)].map(([, name, code]) => ({ name, code }));

/// The buttons that open a sheet from the shop.
const kSheets = ["BottomBar/Restock", "BottomBar/Albums", "BottomBar/Quests", "BottomBar/Upgrades", "BottomBar/Shop",
                 "Features/Packs", "Features/Reports", "Features/Leaderboard", "Features/DailyReward", "Hud/Warehouse",
                 "Top/Bar/Settings"];
/// Reachable only while no sheet or prompt covers the shop.
const kShop = "Furniture/CounterFront";

let site;
before(async () => { site = await serve(); });
after(() => site.close());

async function isInShop(phone) {
  return (await ask(phone, "ui")).controls.some(({ path }) => path.endsWith(kShop));
}

/// Back to the shop by the back key, or by a sheet's close button where the back key doesn't close it.
async function backToShop(phone) {
  for (let tries = 0; ; ++tries) {
    const { controls } = await ask(phone, "ui");
    if (controls.some(({ path }) => path.endsWith(kShop)))
      return;
    assert.ok(tries < 6, `the back key or a close button leads back to the shop from ${controls[0]?.path}`);
    const close = controls.find(({ path }) => path.endsWith("Frame/Close"));
    if (tries % 2 === 1 && close)
      await touch(phone, close.at);
    else
      await phone.page.keyboard.press("Escape");
    await ask(phone, "wait 0.6");
  }
}

/// Chooses the language in the settings, and returns what the list of languages showed.
async function choose(phone, language) {
  for (const control of ["Top/Bar/Settings", "Buttons/Language", `Body/${language.name}`]) {
    await touchControl(phone, control);
    await ask(phone, "wait 0.6");
  }
  const list = await ask(phone, "ui");
  await backToShop(phone);
  return list;
}

/// The labels of the shop's bar, which every language translates.
function barWords({ texts }) {
  return texts.filter(({ path }) => path.includes("BottomBar/")).map(({ text }) => text).join(" ");
}

function flawsOf({ texts }, where) {
  return texts.filter(({ overflow, missingGlyphs }) => overflow || missingGlyphs)
    .map(({ path, text, overflow }) => `${where}: ${path} "${text}" ${overflow ? "overflows" : "lacks a glyph"}`);
}

describe("the tour", { timeout: 1_800_000 }, () => {
  it("knows the game's languages", () => assert.equal(kLanguages.length, 15));

  for (const [shape, screen] of [["phone", kPhone], ["tablet", kTablet]]) {
    it(`finds no overflowing label and no missing glyph on a ${shape}, ${screen.width} x ${screen.height}`,
       async (test) => {
      const profile = await newProfile();
      const browser = await launch(profile);
      test.after(async () => { await browser.close(); await forget(profile); });
      const phone = await open(browser, site.url, screen);
      await ask(phone, "arrange middle");
      const flaws = new Set();
      let english;
      for (const language of kLanguages) {
        flawsOf(await choose(phone, language), `${language.code} languages`).forEach((flaw) => flaws.add(flaw));
        const shop = await ask(phone, "ui");
        const words = barWords(shop);
        english ??= words;
        assert.ok(language.code === "en" || words !== english, `the shop speaks ${language.code}: ${words}`);
        flawsOf(shop, `${language.code} shop`).forEach((flaw) => flaws.add(flaw));
        for (const sheet of kSheets) {
          await touchControl(phone, sheet);
          await ask(phone, "wait 0.8");
          assert.ok(!(await isInShop(phone)), `${sheet} opens a sheet`);
          flawsOf(await ask(phone, "ui"), `${language.code} ${sheet}`).forEach((flaw) => flaws.add(flaw));
          await backToShop(phone);
        }
      }
      assert.deepEqual([...flaws], []);
      assert.deepEqual(phone.problems, []);
    });
  }
});
