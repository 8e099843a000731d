// The browser's text: a shop's name with a character that none of the phone's fonts has is reported as lacking a
// glyph, and names in every script the game speaks, and the game's own names of its languages, are not.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {serveSite} from "../../tools/drivers/web/backend.mjs";
import {ask, openAlone, touchControl} from "../../tools/drivers/web/phone.mjs";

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

/// A text, in a game of that language, and its words as they stand on the line from left to right: a text runs in
/// the direction of its first letter, and within it a run of words of the other direction, or a number, reads in its
/// own, as on the desktop.
const kLines = [
  ["ar", "Lucky Foil", ["Lucky", "Foil"]],
  ["ar", "متجر البطاقات", ["البطاقات", "متجر"]],
  ["ar", "افتح 10", ["10", "افتح"]],
  ["ar", "متجر Lucky Foil الكبير", ["الكبير", "Lucky", "Foil", "متجر"]],
  ["ar", "4 - 10", ["4", "-", "10"]],
  ["en", "Lucky متجر البطاقات Foil", ["Lucky", "البطاقات", "متجر", "Foil"]],
  ["hi", "कार्ड की दुकान", ["कार्ड", "की", "दुकान"]],
];

/// A text, the start of it that the line has room for, and the first line: Chinese and Japanese break between any two
/// characters, as on the desktop, but not before a small kana, a long vowel mark or a closing mark.
const kBreaks = [
  ["ja", "目標：基本ボックス流通を解放する", "目標：基本ボック", "目標：基本ボック"],
  ["ja", "基本パックを売る", "基本パ", "基本"],
  ["ja", "コレクターになる", "コレクタ", "コレク"],
  ["ja", "レベル3にする。", "レベル3にする", "レベル3にす"],
  ["ja", "目標：基本を売る", "目標：", "目標："],
  ["ja", "ありません。「強化」で", "ありません。「", "ありません。"],
  ["zh-CN", "解锁基本补给", "解锁基本补", "解锁基本补"],
];

let site, phone;
before(async () => {
  site = await serveSite();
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

  it("puts the words of a line in the order of their directions", async () => {
    const seen = await phone.page.evaluate((lines) => {
      const floats = Module._malloc(4 * 4 * 256);
      /// The line's glyphs, by their numbers, from left to right.
      const glyphsOf = (text) => {
        ffText.setText(text);
        const count = ffText.glyphCount(0);
        ffText.glyphs(0, floats);
        const placed = [];
        for (let at = floats >> 2, glyph = 0; glyph < count; ++glyph, at += 4)
          placed.push([HEAPF32[at], HEAPF32[at + 1]]);
        return placed.sort((a, b) => a[1] - b[1]).map(([number]) => number);
      };
      const answers = lines.map(([language, text, words]) => {
        ffText.setLanguage(language);
        const shown = glyphsOf(text).join(" ");
        return [language, text, shown === words.map(glyphsOf).flat().join(" ")];
      });
      ffText.setLanguage("en");
      Module._free(floats);
      return answers;
    }, kLines);
    assert.deepEqual(seen, kLines.map(([language, text]) => [language, text, true]));
    assert.deepEqual(phone.problems, []);
  });

  it("breaks Chinese and Japanese lines between characters, except before those that can't start one", async () => {
    const seen = await phone.page.evaluate((breaks) => {
      const answers = breaks.map(([language, text, room]) => {
        ffText.setLanguage(language);
        ffText.setText(room);
        const width = ffText.lineWidth(0);
        ffText.setText(text);
        ffText.setWidth(width + 0.001);
        return [language, text, room, [...text].slice(0, ffText.glyphCount(0)).join("")];
      });
      ffText.setLanguage("en");
      return answers;
    }, kBreaks);
    assert.deepEqual(seen, kBreaks);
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
