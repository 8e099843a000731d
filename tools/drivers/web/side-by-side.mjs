// Pictures of the game's screens taken in the browser, as a phone of 412 x 915 points shows them, beside the desktop's
// of the same screens at the same pixels, for looking at by eye.
//
//   node tools/drivers/web/side-by-side.mjs [--out /tmp/pictures] [--languages en,ar,hi,ja] [--walks
//   new,middle,late,tutorial,...]
//                                   [--desktop build/release/bin/playtest] [--sheets-only yes]
//
// It needs the web build (its playtest page, build/web/playtest, or FF_SITE), the release build's foil-server and
// the desktop's playtest, the packages of tests/web (npm ci there) and ImageMagick's montage. OUT/LANGUAGE/web and
// OUT/LANGUAGE/desktop get a picture of each screen, OUT/LANGUAGE/pairs the two side by side, and
// OUT/sheet-LANGUAGE-N.png several pairs to a sheet. With --sheets-only, it makes the pairs and sheets again from the
// pictures that are there.
import {spawn, execFileSync} from "node:child_process";
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {createInterface} from "node:readline";
import {serveSite} from "./backend.mjs";
import {forget, frames, kPhone, launch, newProfile, open, whenRunning} from "./phone.mjs";

const options = {
  out: "/tmp/side-by-side",
  languages: "en,ar,hi,ja",
  walks: "",
  desktop: "build/release/bin/playtest"
};
for (let i = 2; i < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const kPixels =
  [Math.round(kPhone.width * kPhone.deviceScaleFactor), Math.round(kPhone.height * kPhone.deviceScaleFactor)];
const kShop = "Furniture/CounterFront";

// Each walk starts from a new device. A step is a playtest command, or one of these:
//   ["shot", NAME]   a picture of the screen
//   ["shop"]         back to the shop, by the back key or a close button
//   ["aside"]        a tap where no screen has a button
const kWalks = {
  tutorial: [["boot"], ["wait 2"], ["shot", "tutorial-first-step"]],
  new: [
    ["skip-tutorial"],
    ["arrange new"],
    ["shop"],
    ["wait 2"],
    ["shot", "new-shop"],
    ["tap BottomBar/Restock"],
    ["wait 1"],
    ["shot", "new-restock"],
    ["shop"],
    ["tap BottomBar/Quests"],
    ["wait 1"],
    ["shot", "new-quests"],
    ["shop"],
    ["tap Features/Packs"],
    ["wait 1"],
    ["shot", "new-packs"],
    ["shop"],
    ["tap Features/Reports"],
    ["wait 1"],
    ["shot", "new-report"],
    ["shop"],
    ["tap Hud/Warehouse"],
    ["wait 1"],
    ["shot", "new-warehouse"],
    ["shop"],
    ["tap Shop/Stands"],
    ["wait 1"],
    ["shot", "new-stand"],
    ["shop"],
    ["tap BottomBar/Upgrades"],
    ["wait 0.6"],
    ["tap Tabs/Prices"],
    ["wait 0.6"],
    ["shot", "new-prices"],
    ["tap Tabs/Supplies"],
    ["wait 0.3"],
    ["tap Row0/Buy"],
    ["wait 0.6"],
    ["shot", "new-order"],
    ["tap Body/Ok"],
    ["shop"],
    // The supply just bought is on its way: the counter offers it, and has none in stock.
    ["tap Furniture/CounterFront"],
    ["wait 1"],
    ["shot", "new-counter"],
    ["tap BasicCardPack/Buttons/Add"],
    ["wait 0.6"],
    ["shot", "out-of-stock"],
    ["shop"],
    ["away 3600"],
    ["wait 3"],
    ["shot", "new-away"],
    ["shop"],
  ],
  middle: [
    ["skip-tutorial"],
    ["arrange middle"],
    ["shop"],
    ["wait 2"],
    ["shot", "shop"],
    ["tap Top/Bar/Settings"],
    ["wait 0.6"],
    ["shot", "settings"],
    ["tap Buttons/Language"],
    ["wait 0.6"],
    ["shot", "settings-languages"],
    ["back"],
    ["wait 0.5"],
    ["tap Buttons/GameServices"],
    ["wait 0.6"],
    ["shot", "settings-link"],
    ["back"],
    ["wait 0.5"],
    ["tap Buttons/DeleteAccount"],
    ["wait 0.6"],
    ["shot", "settings-delete"],
    ["shop"],
    ["back"],
    ["wait 0.6"],
    ["shot", "quit"],
    ["shop"],
    ["tap Features/Leaderboard"],
    ["wait 2"],
    ["shot", "ranking"],
    ["tap Top/Rewards"],
    ["wait 0.6"],
    ["shot", "ranking-rewards"],
    ["back"],
    ["wait 0.5"],
    ["tap Top/Points"],
    ["wait 0.6"],
    ["shot", "ranking-points"],
    ["shop"],
    ["tap Features/DailyReward"],
    ["wait 1"],
    ["shot", "daily-reward"],
    ["shop"],
    ["tap BottomBar/Shop"],
    ["wait 1"],
    ["shot", "gem-shop"],
    ["tap Newsletter/Open"],
    ["wait 0.6"],
    ["shot", "newsletter"],
    ["shop"],
  ],
  late: [
    ["skip-tutorial"],
    ["arrange late"],
    ["shop"],
    ["wait 2"],
    ["shot", "late-shop"],
    ["tap BottomBar/Restock"],
    ["wait 0.5"],
    ["tap Order0/Buttons/Order"],
    ["wait 2"],
    ["shot", "restock"],
    ["tap Manager/ManagerSwitch"],
    ["wait 0.3"],
    ["tap Manager/ManagerSettings"],
    ["wait 0.6"],
    ["shot", "restock-manager"],
    ["shop"],
    ["tap BottomBar/Upgrades"],
    ["wait 0.6"],
    ["tap Tabs/Customers"],
    ["wait 0.6"],
    ["shot", "upgrades-customers"],
    ["tap Tabs/Storage"],
    ["wait 0.6"],
    ["shot", "upgrades-storage"],
    ["tap Frame/DestinyPowers"],
    ["wait 0.6"],
    ["shot", "destiny-powers"],
    ["shop"],
    ["tap Furniture/ShelfFrontA"],
    ["wait 1"],
    ["shot", "shelf"],
    ["shop"],
    ["tap BottomBar/Quests"],
    ["wait 0.6"],
    ["shot", "quests"],
    ["tap QuestHeading/Achievements"],
    ["wait 1"],
    ["shot", "achievements"],
    ["shop"],
    ["tap BottomBar/Albums"],
    ["wait 0.8"],
    ["shot", "album-cards"],
    ["tap Frame/Sort"],
    ["wait 0.6"],
    ["shot", "album-order"],
    ["tap Body/Fame"],
    ["wait 0.6"],
    ["tap Page/Slot0"],
    ["wait 0.8"],
    ["shot", "album-close-up"],
    ["back"],
    ["wait 0.5"],
    ["tap Tabs/Destiny"],
    ["wait 0.8"],
    ["shot", "album-destiny"],
    ["tap Tabs/Champion"],
    ["wait 0.8"],
    ["shot", "album-champions"],
    ["shop"],
    ["tap Features/Packs"],
    ["wait 0.8"],
    ["shot", "packs"],
    ["tap Epic/Open"],
    ["wait 1"],
    ["shot", "reveal-pack"],
    ["aside"],
    ["wait 1.3"],
    ["shot", "reveal-face-down"],
    ["aside"],
    ["wait 1"],
    ["shot", "reveal-card"],
    ["tap Stage/Skip"],
    ["wait 4"],
    ["shot", "reveal-four"],
    ["tap Spread/Card0"],
    ["wait 0.6"],
    ["shot", "reveal-close-up"],
    ["tap CardView/Close"],
    ["wait 0.3"],
    ["tap Reward/Collect"],
    ["shop"],
    ["tap Features/MagicCircle"],
    ["wait 1"],
    ["shot", "magic-circle"],
    ["shop"],
    ["away 10800"],
    ["wait 3"],
    ["shot", "away"],
    ["shop"],
  ],
  // A price the shop can't pay yet, in each of the three currencies.
  prompts: [
    ["skip-tutorial"],
    ["arrange new"],
    ["shop"],
    ["wait 2"],
    ["tap BottomBar/Upgrades"],
    ["wait 0.6"],
    ["tap Tabs/Storage"],
    ["wait 0.6"],
    ["tap Row0/Buy"],
    ["wait 0.6"],
    ["shot", "not-enough-coins"],
    ["shop"],
    ["tap BottomBar/Upgrades"],
    ["wait 0.6"],
    ["tap Tabs/Customers"],
    ["wait 0.6"],
    ["tap Row4/Buy"],
    ["wait 0.6"],
    ["shot", "not-enough-fame"],
    ["shop"],
    ["tap Top/Bar/Coins/Plus"],
    ["wait 1"],
    ["tap SmallCoins/Buy"],
    ["wait 0.6"],
    ["shot", "not-enough-gems"],
    ["shop"],
  ],
  // Five days on, the shop asks for a rating when the player closes the report; then signing in without a connection.
  rating: [
    ["skip-tutorial"],
    ["arrange middle"],
    ["shop"],
    ["wait 1"],
    ["away 432000"],
    ["wait 3"],
    ["tap AwayReport/Prompt/Frame/Close"],
    ["wait 1"],
    ["shot", "rating-question"],
    ["tap Question/Yes"],
    ["wait 1"],
    ["shot", "rating-ask"],
    ["tap Happy/Decline"],
    ["wait 1"],
    ["shop"],
    ["network off"],
    ["tap Top/Bar/Settings"],
    ["wait 0.6"],
    ["tap Buttons/GameServices"],
    ["wait 0.6"],
    ["shot", "sign-in"],
    ["tap Link/Frame/Body/Confirm"],
    ["wait 3"],
    ["shot", "no-connection"],
    ["shop"],
  ],
  // The lender has not called yet: he comes in within a minute of the shop opening.
  visitors: [
    ["skip-tutorial"],
    ["arrange middle"],
    ["set m_NPCLoanHasVisitedShop false"],
    ["set m_TradeNPCVisitStoreCount 0"],
    ["reload"],
    ["wait 60"],
    ["shot", "visitor-waiting"],
    ["tap Visitor0/Bubble"],
    ["wait 1"],
    ["shot", "visitor-greeting"],
    ["tap Box/Next"],
    ["wait 1"],
    ["tap Box/Next"],
    ["wait 1"],
    ["tap Box/Next"],
    ["wait 1"],
    ["shot", "visitor-offer"],
    ["tap Offer/Accept"],
    ["wait 1"],
    ["shot", "visitor-accepted"],
    // His next visit, with the bill.
    ["tap Box/Next"],
    ["wait 1"],
    ["set m_NPCLoanHasVisitedShop false"],
    ["reload"],
    ["wait 60"],
    ["tap Visitor0/Bubble"],
    ["wait 1"],
    ["tap Box/Next"],
    ["wait 1"],
    ["shot", "visitor-bill"],
    ["tap Bill/Accept"],
    ["wait 1"],
    ["shot", "visitor-paid"],
  ],
  // Once the lender has called, the trader comes in within a few minutes.
  trader: [
    ["skip-tutorial"],
    ["arrange middle"],
    ["set m_NPCLoanHasVisitedShop true"],
    ["set m_TradeNPCVisitStoreCount 0"],
    ["reload"],
    ["wait 200"],
    ["tap Visitor0/Bubble"],
    ["wait 1"],
    ["shot", "trader-ask"],
    ["tap Ask/Decline"],
    ["wait 1"],
    ["shot", "trader-declined"],
  ],
  // With the four artifacts found, the magic circle offers a new life.
  reborn: [
    ["skip-tutorial"],
    ["arrange late"],
    ["set m_HasAncientArtifactTopL true"],
    ["set m_HasAncientArtifactTopR true"],
    ["set m_HasAncientArtifactBtmL true"],
    ["set m_HasAncientArtifactBtmR true"],
    ["reload"],
    ["wait 8"],
    ["shop"],
    ["tap Features/MagicCircle"],
    ["wait 1"],
    ["shot", "reborn-circle"],
    ["tap Ready/Reborn"],
    ["wait 1"],
    ["shot", "reborn-offer"],
    ["tap Confirmation/Frame/Body/Confirm"],
    ["wait 1.5"],
    ["shot", "reborn-light"],
    ["wait 5"],
    ["shot", "reborn-powers"],
  ],
};

/// The desktop's playtest, one command at a time.
function startDesktop(language, folder) {
  // At the phone's density too, so that the desktop smooths the world's edges as the page does.
  const child = spawn(resolve(options.desktop),
                      [
                        "--data-dir", folder, "--size", kPixels.join("x"), "--language", language, "--seed", "1",
                        "--pixels-per-point", String(kPhone.deviceScaleFactor)
                      ],
                      { stdio: ["pipe", "pipe", "ignore"] });
  const answers = createInterface({ input: child.stdout });
  const waiting = [];
  answers.on("line", (line) => waiting.shift()?.(line));
  const ask = (line) => new Promise((done) => {
    waiting.push((text) => done(JSON.parse(text)));
    child.stdin.write(line + "\n");
  });
  return {
    units: kPixels,
    ask,
    shot: async (file) => {
      const answer = await ask(`shot ${resolve(file)}`);
      return answer.ok ? "" : answer.error;
    },
    close: () => new Promise((done) => {
      child.once("exit", () => done([]));
      child.stdin.end();
    }),
  };
}

/// The page in headless Chromium, as a phone.
async function startWeb(site, language) {
  const profile = await newProfile();
  const browser = await launch(profile);
  const phone = await open(browser, `${site.url}?lang=${language}`, kPhone, { playtest: false });
  await whenRunning(phone);
  const ask = async (line) => JSON.parse(await phone.page.evaluate((command) => window.playtest(command), line));
  return {
    units: [kPhone.width, kPhone.height],
    ask,
    // What the phone shows, once the pictures that the screen asks for have come, or after three seconds.
    shot: async (file) => {
      let waited = 0;
      for (; waited < 30; ++waited) {
        await frames(phone, 3);
        const { picturesWaiting } = await ask("stats");
        if (!picturesWaiting)
          break;
      }
      await phone.page.screenshot({ path: file });
      return waited >= 30 ? "pictures still waiting" : "";
    },
    close: async () => {
      const problems = phone.problems;
      await browser.close();
      await forget(profile);
      return problems;
    },
  };
}

async function toShop(game) {
  for (let tries = 0; tries < 6; ++tries) {
    const { controls } = await game.ask("ui");
    if (controls.some(({ path }) => path.endsWith(kShop)))
      return;
    const close = controls.find(({ path }) => path.endsWith("Frame/Close"));
    await game.ask(tries % 2 === 1 && close ? `tap ${close.path}` : "back");
    await game.ask("wait 0.6");
  }
}

async function walk(game, steps, folder, log) {
  const shots = [];
  for (const [command, name] of steps) {
    if (command === "shot") {
      const problem = await game.shot(join(folder, `${name}.png`));
      if (problem)
        log(`${name}: ${problem}`);
      shots.push(name);
    } else if (command === "shop") {
      await toShop(game);
    } else if (command === "aside") {
      await game.ask(`tap ${game.units[0] * 0.015} ${game.units[1] * 0.8}`);
    } else {
      const answer = await game.ask(command);
      if (!answer.ok)
        log(`${command}: ${answer.error}`);
    }
  }
  return shots;
}

function montage(args) {
  execFileSync("montage", args, { stdio: ["ignore", "ignore", "inherit"] });
}

/// Each pair: the browser's left, the desktop's right, labelled; then sheets of nine pairs, 2,400 pixels tall at most.
function makeSheets(language, names, folder) {
  const pairs = join(folder, "pairs");
  mkdirSync(pairs, { recursive: true });
  for (const name of names)
    montage([
      "-label", "browser", join(folder, "web", `${name}.png`), "-label", "desktop",
      join(folder, "desktop", `${name}.png`), "-tile", "2x1", "-geometry", "320x711+4+0", "-pointsize", "18", "-title",
      `${language}  ${name}`, join(pairs, `${name}.png`)
    ]);
  const sheets = [];
  for (let first = 0; first < names.length; first += 9) {
    const sheet = join(options.out, `sheet-${language}-${first / 9 + 1}.png`);
    montage([
      ...names.slice(first, first + 9).map((name) => join(pairs, `${name}.png`)), "-tile", "3x3", "-geometry", "+6+6",
      "-background", "#ddd", sheet
    ]);
    sheets.push(sheet);
  }
  return sheets;
}

const languages = options.languages.split(",");
const walks = options.walks ? options.walks.split(",") : Object.keys(kWalks);
const site = await serveSite();
const notes = [];
try {
  for (const language of languages) {
    const folder = join(options.out, language);
    const names = [];
    for (const name of options["sheets-only"] ? [] : walks) {
      const log = (host) => (line) => notes.push(`${language} ${name} ${host}: ${line}`);
      for (const host of ["desktop", "web"]) {
        mkdirSync(join(folder, host), { recursive: true });
        const device = mkdtempSync(join(tmpdir(), "ff-pictures-"));
        const game = host === "web" ? await startWeb(site, language) : startDesktop(language, device);
        const shots = await walk(game, kWalks[name], join(folder, host), log(host));
        const problems = await game.close();
        (problems ?? []).forEach(log(host));
        rmSync(device, { recursive: true, force: true });
        if (host === "web")
          names.push(...shots);
      }
      console.log(`${language} ${name}: ${names.length} screens so far`);
    }
    if (options["sheets-only"])
      names.push(
        ...walks.flatMap((walk) => kWalks[walk].filter(([command]) => command === "shot").map(([, shot]) => shot)));
    for (const sheet of makeSheets(language, names, folder))
      console.log(sheet);
  }
} finally {
  await site.close();
}
if (!options["sheets-only"])
  writeFileSync(join(options.out, "notes.txt"), notes.join("\n") + "\n");
console.log(notes.join("\n"));
