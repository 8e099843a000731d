// The screens of a shop well under way, in every language, on phones upright and sideways and on a tablet: with the
// browser shaping the text, every label fits its box and every glyph is in the fonts, and every control takes a
// fingertip.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {serveSite} from "../../tools/drivers/web/backend.mjs";
import {
  ask,
  forget,
  kPhone,
  kTablet,
  launch,
  newProfile,
  open,
  pinch,
  touch,
  touchControl
} from "../../tools/drivers/web/phone.mjs";

/// The names of the settings' language buttons, from the game's own list.
const kLanguages = [
  ...readFileSync(new URL("../../src/lifecycle/settings/Languages.h", import.meta.url), "utf8")
    .matchAll(/\{"(\w+)", "([\w-]+)", "[^"]+"\}/g)
].map(([, name, code]) => ({ name, code }));

/// The buttons that open a sheet from the shop.
const kSheets = [
  "BottomBar/Restock", "BottomBar/Albums", "BottomBar/Quests", "BottomBar/Upgrades", "BottomBar/Shop", "Features/Packs",
  "Features/Reports", "Features/Leaderboard", "Features/DailyReward", "Hud/Warehouse", "Top/Bar/Settings"
];
/// Reachable only while no sheet or prompt covers the shop.
const kShop = "Furniture/CounterFront";

/// Phones held sideways, where the interface is shortest.
const kSideways = {
  ...kPhone,
  width: kPhone.height,
  height: kPhone.width
};
const kSmallSideways = {
  width: 844,
  height: 390,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true
};

let site;
before(async () => { site = await serveSite(); });
after(() => site.close());

function isInShop({ controls }) {
  return controls.some(({ path }) => path.endsWith(kShop));
}

/// What the screen shows once the game has had `seconds` to settle after a touch or a key.
async function settled(phone, seconds) {
  await ask(phone, `wait ${seconds}`);
  return ask(phone, "ui");
}

function pathsOf({ controls }) {
  return controls.map(({ path }) => path).join(" ");
}

/// Back to the shop from `ui` by the back key, or by a sheet's close button where the back key changed nothing, and
/// what the shop shows. A key costs less than a touch, which the browser hands over only with a drawn frame.
async function backToShop(phone, ui) {
  for (let tries = 0, isKeyIgnored = false; !isInShop(ui); ++tries) {
    assert.ok(tries < 6, `the back key or a close button leads back to the shop from ${ui.controls[0]?.path}`);
    const close = ui.controls.find(({ path }) => path.endsWith("Frame/Close"));
    const before = pathsOf(ui);
    if (isKeyIgnored && close)
      await touch(phone, close.at);
    else
      await phone.page.keyboard.press("Escape");
    ui = await settled(phone, 0.6);
    isKeyIgnored = !isKeyIgnored && pathsOf(ui) === before;
  }
  return ui;
}

/// Chooses the language in the settings from the shop as `shop` shows it. Returns what the list of languages showed
/// and the shop after.
async function choose(phone, shop, language) {
  let ui = shop;
  for (const control of ["Top/Bar/Settings", "Buttons/Language", `Body/${language.name}`]) {
    // On a short screen a panel may hold more than it shows at once.
    if (!ui.controls.some(({ path }) => path.endsWith("/" + control))) {
      await ask(phone, `scroll ${control}`);
      ui = await settled(phone, 0.3);
    }
    await touchControl(phone, control, ui);
    ui = await settled(phone, 0.6);
  }
  return { list: ui, shop: await backToShop(phone, ui) };
}

/// The labels of the shop's bar, which every language translates.
function barWords({ texts }) {
  return texts.filter(({ path }) => path.includes("BottomBar/")).map(({ text }) => text).join(" ");
}

/// The least that a fingertip needs, in CSS pixels.
const kFinger = 44;
/// What the camera's zoom sizes, as large as it is drawn: the stands' table and the rest of the shop must take a
/// finger as they are.
const kZoomedTo = ["Shop/Furniture/", "Shop/Pedestals/"];

function smallControls({ controls }) {
  return controls.filter(({ path, size: [width, height] }) => !kZoomedTo.some((start) => path.startsWith(start)) &&
                                                              width * height > 0 && Math.min(width, height) < kFinger);
}

function flawsOf({ texts, controls }, where, small = smallControls({ controls })) {
  return texts.filter(({ overflow, missingGlyphs }) => overflow || missingGlyphs)
    .map(({ path, text, overflow }) => `${where}: ${path} "${text}" ${overflow ? "overflows" : "lacks a glyph"}`)
    .concat(small.map(({ path, size }) => `${where}: ${path} is ${size.join(" x ")}, too small for a finger`));
}

/// Sends for the lender, who waits at the counter with a bubble to tap, and shows the shop zoomed out as far as the
/// fingers take it: the bubble is then at its smallest. Gives what the screen shows then, of the controls the bubbles
/// alone, as the zoom sizes the rest of the floor.
async function visitorFromAfar(phone) {
  for (const line of ["set m_NPCLoanHasVisitedShop false", "set m_TradeNPCVisitStoreCount 0", "reload"])
    await ask(phone, line);
  const isWaiting = ({ controls }) => controls.some(({ path }) => path.endsWith("Visitor0/Bubble"));
  let ui = await settled(phone, 1);
  for (let seconds = 1; !isWaiting(ui); ++seconds) {
    assert.ok(seconds < 300, "the lender comes in and waits to be spoken to");
    ui = await settled(phone, 1);
  }
  for (let pinches = 0; pinches < 3; ++pinches)
    await pinch(phone, phone.screen.width * 0.7, phone.screen.width * 0.1);
  const afar = await settled(phone, 1);
  assert.ok(isWaiting(afar), "the lender still waits once the shop is zoomed out");
  return {...afar, controls: afar.controls.filter(({ path }) => path.includes("/Visitors/")) };
}

/// Every screen of the tour in every language, by touches, on a new shop in a browser of its own.
async function tour(screen) {
  const profile = await newProfile();
  const browser = await launch(profile);
  try {
    const phone = await open(browser, site.url, screen);
    await ask(phone, "arrange middle");
    const flaws = new Set();
    // A control that was still growing in, as a button that has just come back does, is judged once it is whole,
    // if the screen still shows it.
    const note = async (ui, where) => {
      let small = smallControls(ui);
      if (small.length > 0) {
        const later = await settled(phone, 0.5);
        const grown = new Set(
          later.controls.filter((control) => !smallControls({ controls: [control] }).length).map(({ path }) => path));
        small = small.filter(({ path }) => !grown.has(path));
      }
      flawsOf(ui, where, small).forEach((flaw) => flaws.add(flaw));
    };
    let shop = await ask(phone, "ui");
    let english;
    for (const language of kLanguages) {
      const chosen = await choose(phone, shop, language);
      await note(chosen.list, `${language.code} languages`);
      shop = chosen.shop;
      const words = barWords(shop);
      english ??= words;
      assert.ok(language.code === "en" || words !== english, `the shop speaks ${language.code}: ${words}`);
      await note(shop, `${language.code} shop`);
      for (const sheet of kSheets) {
        await touchControl(phone, sheet, shop);
        const opened = await settled(phone, 0.8);
        assert.ok(!isInShop(opened), `${sheet} opens a sheet`);
        await note(opened, `${language.code} ${sheet}`);
        shop = await backToShop(phone, opened);
      }
    }
    await note(await visitorFromAfar(phone), "a visitor seen from afar");
    assert.ok(flaws.size === 0, `${flaws.size} flaws:\n${[...flaws].join("\n")}`);
    assert.deepEqual(phone.problems, []);
  } finally {
    await browser.close();
    await forget(profile);
  }
}

// The screens take a browser each, all at the same time.
describe("the tour", { timeout: 1_800_000, concurrency: 4 }, () => {
  it("knows the game's languages", () => assert.equal(kLanguages.length, 15));

  for (const [shape, screen] of [["phone", kPhone], ["tablet", kTablet], ["phone held sideways", kSideways],
                                 ["small phone held sideways", kSmallSideways]])
    it(`finds no overflowing label, missing glyph or small control on a ${shape}, ${screen.width} x ${screen.height}`,
       () => tour(screen));
});
