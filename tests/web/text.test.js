// The browser's text: a shop's name with a character that none of the phone's fonts has is reported as lacking a
// glyph, and names in every script the game speaks, and the game's own names of its languages, are not.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./support/site.js";
import { ask, openAlone, touchControl } from "./support/phone.js";

/// Names a player might type, and whether a character of each is in none of the fonts.
const kNames = [
  ["Lucky Foil", false],
  ["Größe & Ñandú", false],
  ["Магазин карт", false],
  ["お店のカード", false],
  ["कार्ड की दुकान", false],
  ["متجر البطاقات", false],
  ["ร้านการ์ดของฉัน", false],
  ["카드 상점", false],
  ["Card Shop 🃏✨", false],
  // A family joined into one emoji, a flag, a keycap, a skin tone and a letter with a mark of its own.
  ["👩‍👩‍👧 🇯🇵 1️⃣ 👍🏽 Cafe\u0301", false],
  ["Foil\u200B\u00A0Fame\u00AD", false],
  // Private use, where no font draws.
  ["Shop \u{F0000}", true],
  // An Arabic letter, and a mark over a Latin letter, that no font here has.
  ["متجر \u0870", true],
  ["Foile\u1AC1", true],
];

let site, phone;
before(async () => {
  site = await serve();
  phone = await openAlone(site.url);
  await ask(phone, "arrange middle");
});
after(async () => {
  await phone.close();
  await site.close();
});

/// The labels of the settings, opened from the shop, and then the list of languages.
async function settingsTexts() {
  await touchControl(phone, "Top/Bar/Settings");
  await ask(phone, "wait 0.6");
  const settings = (await ask(phone, "ui")).texts;
  await touchControl(phone, "Buttons/Language");
  await ask(phone, "wait 0.6");
  const languages = (await ask(phone, "ui")).texts;
  for (let step = 0; step < 2; ++step) {
    await phone.page.keyboard.press("Escape");
    await ask(phone, "wait 0.6");
  }
  return { settings, languages };
}

describe("text", { timeout: 600_000 }, () => {
  it("tells a shop's name with a character that no font has from names in every script", async () => {
    const seen = [];
    for (const [name] of kNames) {
      await ask(phone, `set m_PlayerName ${JSON.stringify(name)}`);
      const label = (await settingsTexts()).settings.find(({ text }) => text === name);
      assert.ok(label, `the settings show the name ${name}`);
      seen.push([name, label.missingGlyphs]);
    }
    assert.deepEqual(seen, kNames);
    assert.deepEqual(phone.problems, []);
  });

  it("has a glyph for every character of the languages' own names", async () => {
    await ask(phone, `set m_PlayerName "Lucky Foil"`);
    const { languages } = await settingsTexts();
    const shown = languages.map(({ text }) => text).join(" ");
    for (const name of ["日本語", "हिन्दी", "العربية", "ไทย", "한국어"])
      assert.ok(shown.includes(name), `the list of languages shows ${name}: ${shown}`);
    assert.deepEqual(languages.filter(({ missingGlyphs }) => missingGlyphs).map(({ text }) => text), []);
    assert.deepEqual(phone.problems, []);
  });
});
