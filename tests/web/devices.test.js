// A desktop and a phone's page, both playing on foil-server, which serves the page too: the two shops meet on the
// ranking, and a shop played on the desktop comes back on a new phone once the player signs in to the game services on
// both.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startDesktop, startServer } from "../../tools/web/backend.mjs";
import { ask, forget, frames, launch, newProfile, open, reload } from "../../tools/web/phone.mjs";

const kWaitSeconds = 120;

let folder;
let server;
before(async () => {
  folder = await mkdtemp(join(tmpdir(), "ff-devices-"));
  server = await startServer(join(folder, "backend.sqlite"));
});
after(async () => {
  await server?.close();
  await rm(folder, { recursive: true, force: true });
});

/// The desktop game on the shared server, past the tutorial and in its shop; `player` is who signs in.
async function openDesktop(test, name, player) {
  const desktop = startDesktop(["--data-dir", join(folder, name), "--device-id", name, "--backend", server.address,
                                "--profile", player]);
  test.after(() => desktop.kill());
  for (const line of ["skip-tutorial", "boot", "set m_HasRatedGame true", "wait 2"])
    await desktop.ask(line);
  return desktop;
}

/// A fresh phone's page from the server, for `player`. Its answers come between the page's frames, so it is
/// waited for by frames, never by playtest's own waits.
async function openPhone(test, player) {
  const profile = await newProfile();
  const browser = await launch(profile);
  test.after(async () => {
    await browser.close();
    await forget(profile);
  });
  const phone = await open(browser, `${server.url}?profile=${encodeURIComponent(player)}`);
  await ask(phone, "skip-tutorial");
  await untilShop(phone);
  return phone;
}

/// Lets the page run until `check` gives something.
async function until(phone, what, check) {
  for (const end = Date.now() + kWaitSeconds * 1000; ;) {
    const value = await check();
    if (value)
      return value;
    if (Date.now() > end)
      throw new Error(`${what} did not come in ${kWaitSeconds} s`);
    await frames(phone, 10);
  }
}

async function untilShop(phone) {
  let ui;
  try {
    await until(phone, "the shop", async () => {
      ui = await ask(phone, "ui");
      // The report of the time away, which a page that loaded slowly may show, closes as the player closes it.
      const report = ui.controls.find(({ path }) => path.includes("AwayReport/"));
      if (report)
        await ask(phone, `tap ${report.path}`);
      return !report && has(ui, "Hud/BottomBar/Shop");
    });
  } catch (error) {
    error.message += `: ${ui?.texts.map(({ text }) => text).join(" | ")}`;
    throw error;
  }
}

const kSettings = "Sheets/Settings/Sheet/Riser/Frame/Body/Rows/Buttons/";
const kProfileDialog = "ProfileSignIn/Prompt/Frame/Body/";
const kPassword = "keeper-secret";

/// Signs in to the game services, as the player does to keep a shop across devices: through the settings to the
/// profile's sign-in, where the first device chooses the password (`answer` "NewProfile")
/// and the next types it ("SignIn"). `ask` sends one line to the game.
async function signIn(ask, answer) {
  await ask("tap Hud/Top/Bar/Settings");
  await ask(`tap ${kSettings}GameServices`);
  await ask("tap Prompts/Settings/Link/Frame/Body/Confirm");
  await ask(`tap ${kProfileDialog}Password`);
  await ask(`type ${kPassword}`);
  await ask(`tap ${kProfileDialog}${answer}`);
}

function has(ui, ending) {
  return ui.controls.some(({ path }) => path === ending || path.endsWith("/" + ending));
}

function shows(ui, text) {
  return ui.texts.some((label) => label.text === text);
}

/// A new device's first login asks for an account of its own, which isn't there yet.
function isUnexpected(problem) {
  return !/400 .*\/v1\/Login|status of 400/.test(problem);
}

describe("a desktop and a phone on one server", { timeout: 600_000 }, () => {
  it("puts a desktop's shop and a phone's on each other's ranking", async (test) => {
    const desktop = await openDesktop(test, "ranked-desk", `desk-${process.pid}`);
    await desktop.ask("set m_GlobalPointCached 700");
    await desktop.ask("reload");
    await desktop.ask("boot");
    await desktop.ask("wait 2");

    const phone = await openPhone(test, `phone-${process.pid}`);
    await ask(phone, "set m_HasRatedGame true");
    await ask(phone, "set m_GlobalPointCached 900");
    await ask(phone, "reload");
    await untilShop(phone);
    await frames(phone, 60);
    await ask(phone, "tap Features/Leaderboard");
    await until(phone, "the desktop's points", async () => shows(await ask(phone, "ui"), "700 pts"));

    await desktop.ask("tap Features/Leaderboard");
    await desktop.ask("wait 1");
    assert.ok(shows(await desktop.ask("ui"), "900 pts"), "the phone's points on the desktop");
    assert.deepEqual(phone.problems.filter(isUnexpected), []);
  });

  it("brings a desktop's shop back on a new phone signed in to the same player", async (test) => {
    const player = `keeper-${process.pid}`;
    const desktop = await openDesktop(test, "kept-desk", player);
    await desktop.ask("set m_FamePoint 4321");
    await signIn(async (line) => {
      await desktop.ask(line);
      await desktop.ask("wait 1");
    }, "NewProfile");
    await desktop.ask("wait 3");
    await desktop.quit();

    // The phone begins a shop of its own, then signs in: the game starts again on the desktop's account, restores
    // its cloud copy, and asks whether this phone should belong to that account from now on.
    const phone = await openPhone(test, player);
    await signIn(async (line) => {
      await ask(phone, line);
      await frames(phone, 30);
    }, "SignIn");
    await until(phone, "the question of moving the phone", async () => {
      const ui = await ask(phone, "ui");
      // The desktop quit moments ago, and the server keeps its shop for it a while: the player plays here.
      const playHere = ui.controls.find(({ path }) => path.endsWith("PlayLease/Elsewhere/Frame/Body/PlayHere"));
      if (playHere) {
        await ask(phone, `tap ${playHere.path}`);
        return false;
      }
      const move = ui.controls.find(({ path }) => path.endsWith("DevicePrompt/Frame/Body/Move"));
      if (move)
        await ask(phone, `tap ${move.path}`);
      return move;
    });
    await untilShop(phone);
    assert.equal((await ask(phone, "state")).state.m_FamePoint, 4321, "the desktop's fame on the phone");
    assert.ok(shows(await ask(phone, "ui"), "4321"));

    // Moved, the phone is the account's own: a new launch neither asks again nor loses the shop.
    await reload(phone);
    await untilShop(phone);
    await frames(phone, 120);
    const ui = await ask(phone, "ui");
    assert.ok(!has(ui, "DevicePrompt/Frame/Body/Move"), "asked again after moving");
    assert.ok(!has(ui, `${kProfileDialog}Password`), "asked for the profile's password again on the same phone");
    assert.equal((await ask(phone, "state")).state.m_FamePoint, 4321);
    // Refused, as they should be: the profile's link to the phone's first account, and the phone's to the desktop's
    // before the player said to move it.
    const problems = phone.problems.filter(isUnexpected);
    assert.equal(problems.filter((problem) => /400 .*\/v1\/Link/.test(problem)).length, 2, problems.join("\n"));
    assert.deepEqual(problems.filter((problem) => !/400 .*\/v1\/Link|status of 400/.test(problem)), []);
  });
});
