// A desktop and a phone's page, both playing on foil-server, which serves the page too: the two shops meet on the
// ranking, and a shop played on the desktop comes back on a new phone once the player signs in to the game services on
// both.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {mkdtemp, rm} from "node:fs/promises";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {startDesktop, startServer} from "../../tools/drivers/web/backend.mjs";
import {
  ask,
  forget,
  has,
  launch,
  newProfile,
  open,
  reload,
  tapWhenSteady,
  until,
  untilShop
} from "../../tools/drivers/web/phone.mjs";

/// Long enough for the server's answers, and the page's frames, on a machine that is busy many times over.
const kWaitSeconds = 300;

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
  const desktop = startDesktop(
    ["--data-dir", join(folder, name), "--device-id", name, "--backend", server.address, "--profile", player]);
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
  test.after(() => forget(profile));
  const phone = await open(browser, `${server.url}?profile=${encodeURIComponent(player)}`);
  await ask(phone, "skip-tutorial");
  await untilShop(phone);
  return phone;
}

/// Lets the desktop play on until `check` gives something, and gives that.
async function untilOn(desktop, what, check) {
  for (const end = Date.now() + kWaitSeconds * 1000;;) {
    const value = await check();
    if (value)
      return value;
    if (Date.now() > end)
      throw new Error(`${what} did not come on the desktop in ${kWaitSeconds} s`);
    await desktop.ask("wait 0.25");
  }
}

const kSettings = "Sheets/Settings/Sheet/Riser/Frame/Body/Rows/Buttons/";
const kProfileDialog = "ProfileSignIn/Prompt/Frame/Body/";
const kPassword = "keeper-secret";

/// Signs in to the game services, as the player does to keep a shop across devices: through the settings to the
/// profile's sign-in, where the first device chooses the password (`answer` "NewProfile")
/// and the next types it ("SignIn"). `askOf` sends one line to the game, and `until(what, check)` lets it play until
/// `check` gives something: each control is touched once it stands still, as a player waits for a prompt to open.
async function signIn(askOf, until, answer) {
  for (const control of ["Hud/Top/Bar/Settings", `${kSettings}GameServices`, "Prompts/Settings/Link/Frame/Body/Confirm",
                         `${kProfileDialog}Password`])
    await tapWhenSteady(askOf, until, control);
  await askOf(`type ${kPassword}`);
  await tapWhenSteady(askOf, until, `${kProfileDialog}${answer}`);
  await until("the end of the sign-in", async () => !has(await askOf("ui"), `${kProfileDialog}${answer}`));
}

/// Whether the server has taken the points that the game kept for it.
function areHandedIn({ state }) {
  return state.m_GlobalPointCached === 0;
}

function shows(ui, text) {
  return ui.texts.some((label) => label.text === text);
}

/// A new device's first login asks for an account of its own, which isn't there yet.
function isUnexpected(problem) {
  return !/400 .*\/v1\/Login|status of 400/.test(problem);
}

describe("a desktop and a phone on one server", { timeout: 1_200_000 }, () => {
  it("puts a desktop's shop and a phone's on each other's ranking", async (test) => {
    const desktop = await openDesktop(test, "ranked-desk", `desk-${process.pid}`);
    // The points that a game has not handed in yet go to the server as it logs in, and the ranking is read once.
    await desktop.ask("set m_GlobalPointCached 700");
    await desktop.ask("reload");
    await desktop.ask("boot");
    await untilOn(desktop, "the desktop's points on the server", async () => areHandedIn(await desktop.ask("state")));

    const phone = await openPhone(test, `phone-${process.pid}`);
    await ask(phone, "set m_HasRatedGame true");
    await ask(phone, "set m_GlobalPointCached 900");
    await ask(phone, "reload");
    await untilShop(phone);
    await until(phone, "the phone's points on the server", async () => areHandedIn(await ask(phone, "state")));
    await ask(phone, "tap Features/Leaderboard");
    await until(phone, "the desktop's points", async () => shows(await ask(phone, "ui"), "700 pts"));

    await desktop.ask("tap Features/Leaderboard");
    await untilOn(desktop, "the phone's points", async () => shows(await desktop.ask("ui"), "900 pts"));
    assert.deepEqual(phone.problems.filter(isUnexpected), []);
  });

  it("brings a desktop's shop back on a new phone signed in to the same player", async (test) => {
    const player = `keeper-${process.pid}`;
    const desktop = await openDesktop(test, "kept-desk", player);
    await desktop.ask("set m_FamePoint 4321");
    await signIn((line) => desktop.ask(line), (what, check) => untilOn(desktop, what, check), "NewProfile");
    await desktop.ask("wait 3");
    await desktop.quit();

    // The phone begins a shop of its own, then signs in: the game starts again on the desktop's account, restores
    // its cloud copy, and asks whether this phone should belong to that account from now on.
    const phone = await openPhone(test, player);
    await signIn((line) => ask(phone, line), (what, check) => until(phone, what, check), "SignIn");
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

    // Moved, the phone is the account's own: a new launch neither asks again nor loses the shop. A question would
    // come with the login's answer, before the points that wait for it are handed in.
    await ask(phone, "set m_GlobalPointCached 5");
    await reload(phone);
    await untilShop(phone);
    const ui = await until(phone, "the login after the move", async () => {
      const seen = await ask(phone, "ui");
      const isAsked = has(seen, "DevicePrompt/Frame/Body/Move") || has(seen, `${kProfileDialog}Password`);
      return (isAsked || areHandedIn(await ask(phone, "state"))) && seen;
    });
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
