// One shop, one device at a time: a desktop and a phone's page of one player play at once on foil-server. The phone is
// asked before it plays the desktop's shop, takes it with Play here, and a new device that then asks gets the shop
// with what both played.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {mkdtemp, rm} from "node:fs/promises";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {startDesktop, startServer} from "../../tools/drivers/web/backend.mjs";
import {
  ask,
  awayReportAnswer,
  forget,
  frames,
  has,
  launch,
  newProfile,
  open,
  touchControl,
  until
} from "../../tools/drivers/web/phone.mjs";

const kSettings = "Sheets/Settings/Sheet/Riser/Frame/Body/Rows/Buttons/";
const kProfileDialog = "ProfileSignIn/Prompt/Frame/Body/";
const kPassword = "keeper-secret";
const kElsewhere = "PlayLease/Elsewhere/Frame/Body/PlayHere";
const kMoved = "PlayLease/Moved/Frame/Body/PlayHere";

let folder;
let server;
before(async () => {
  folder = await mkdtemp(join(tmpdir(), "ff-lease-"));
  server = await startServer(join(folder, "backend.sqlite"));
});
after(async () => {
  await server?.close();
  await rm(folder, { recursive: true, force: true });
});

function shows(ui, text) {
  return ui.texts.some((label) => label.text === text);
}

/// Plays a game of playtest on at the pace of the clock on the wall, while `isOpen()` holds and until the game has
/// gone (the test's next question then fails with its log). Its clock moves only with its frames, which come slowly
/// on a busy machine, and the server's hold of the shop goes by the wall's: a device that called too seldom by it
/// would lose the shop without handing it over. `draw` lets a page draw frames of its own between the waits.
async function playOn(askOf, isOpen, draw = () => new Promise((done) => setTimeout(done, 100))) {
  try {
    const startedAt = Date.now();
    const firstFrame = (await askOf("stats")).frames;
    while (isOpen()) {
      await draw();
      const played = ((await askOf("stats")).frames - firstFrame) / 60;
      const behind = (Date.now() - startedAt) / 1000 - played;
      if (behind > 0.05)
        await askOf(`wait ${Math.min(behind, 1).toFixed(2)}`);
    }
  } catch {
  }
}

/// A game of playtest on the shared server, past the tutorial and in its shop, that plays on by itself until the test
/// ends: a device left open is one that calls the server while it plays.
async function openDevice(test, name, player) {
  const device = startDesktop(
    ["--data-dir", join(folder, name), "--device-id", name, "--backend", server.address, "--profile", player]);
  for (const line of ["skip-tutorial", "boot", "set m_HasRatedGame true", "wait 2"])
    await device.ask(line);
  let isPlaying = true;
  const playing = playOn(device.ask, () => isPlaying);
  test.after(async () => {
    isPlaying = false;
    await playing;
    await device.kill();
  });
  return device;
}

async function openPhone(test, player) {
  const profile = await newProfile();
  const browser = await launch(profile);
  test.after(async () => {
    await browser.close();
    await forget(profile);
  });
  const phone = await open(browser, `${server.url}?profile=${encodeURIComponent(player)}`);
  await ask(phone, "skip-tutorial");
  await ask(phone, "set m_HasRatedGame true");
  await untilShop(phone);
  // The headless browser draws a frame only when asked: the page plays on, as on a phone left open, until the end.
  let isOpen = true;
  const playing = playOn((line) => ask(phone, line), () => isOpen, () => frames(phone, 2));
  test.after(async () => {
    isOpen = false;
    await playing;
  });
  return phone;
}

/// Closes what a shop that has just come from the cloud may show first, as the player does: the report of the time
/// away, by its "Continue" or its close button, and the question whether the device should belong to the account from
/// now on, by Move. The other devices play on meanwhile.
async function untilShop(phone, askOf = (line) => ask(phone, line)) {
  let ui;
  try {
    await until(phone, "the shop", async () => {
      ui = await askOf("ui");
      const { isShown, answer } = awayReportAnswer(ui);
      const first = answer ?? ui.controls.find(({ path }) => path.endsWith("DevicePrompt/Frame/Body/Move"));
      if (first)
        await askOf(`tap ${first.path}`);
      return !isShown && !first && has(ui, "Hud/BottomBar/Shop") && !has(ui, kElsewhere) && !has(ui, kMoved);
    });
  } catch (error) {
    error.message += `: ${ui?.texts.map(({ text }) => text).join(" | ")}`;
    throw error;
  }
}

/// Signs in to the game services through the settings: the first device chooses the password ("NewProfile"), the
/// others type it ("SignIn"). `askOf` sends one line to the game.
async function signIn(askOf, answer) {
  for (const line
         of ["tap Hud/Top/Bar/Settings", `tap ${kSettings}GameServices`, "tap Prompts/Settings/Link/Frame/Body/Confirm",
             `tap ${kProfileDialog}Password`, `type ${kPassword}`, `tap ${kProfileDialog}${answer}`])
    await askOf(line);
}

describe("one shop on one device at a time", { timeout: 600_000 }, () => {
  it("lets the phone take the desktop's shop, and a new device then has what both played", async (test) => {
    const player = `lease-${process.pid}`;
    const desktop = await openDevice(test, "lease-desk", player);
    await signIn(async (line) => {
      await desktop.ask(line);
      await desktop.ask("wait 1");
    }, "NewProfile");
    await desktop.ask("set m_FamePoint 4321");

    // The phone signs in to the same player while the desktop plays: it is asked first, and loads nothing meanwhile.
    const phone = await openPhone(test, player);
    await signIn(async (line) => {
      await ask(phone, line);
      await frames(phone, 30);
    }, "SignIn");
    const asked = await until(phone, "the question whether to play here", async () => {
      const ui = await ask(phone, "ui");
      return has(ui, kElsewhere) && ui;
    });
    assert.ok(shows(asked, "Your shop is open on an Android phone. Play here?"), asked.texts.map(({ text }) => text));
    assert.notEqual((await ask(phone, "state")).state.m_FamePoint, 4321);

    await touchControl(phone, kElsewhere, asked);
    await until(phone, "the desktop's hand-over", async () => has(await desktop.ask("ui"), kMoved));
    assert.ok(shows(await desktop.ask("ui"), "Your shop moved to another device."));
    await untilShop(phone);
    assert.equal((await ask(phone, "state")).state.m_FamePoint, 4321, "the desktop's play on the phone");

    // The phone plays; then a new device asks for the shop, which the phone, still open, hands over.
    await ask(phone, "set m_PackOpenCount 77");
    await frames(phone, 30);
    const tablet = await openDevice(test, "lease-new", player);
    await signIn(async (line) => {
      await tablet.ask(line);
      await tablet.ask("wait 1");
    }, "SignIn");
    await until(phone, "the question on the new device", async () => {
      const ui = await tablet.ask("ui");
      if (!has(ui, kElsewhere))
        return false;
      assert.ok(shows(ui, "Your shop is open on a phone's browser. Play here?"), ui.texts.map(({ text }) => text));
      return tablet.ask(`tap ${kElsewhere}`);
    });
    await until(phone, "the phone's hand-over", async () => has(await ask(phone, "ui"), kMoved));
    await untilShop(phone, (line) => tablet.ask(line));
    const { state } = await tablet.ask("state");
    assert.equal(state.m_FamePoint, 4321, "the desktop's play on the new device");
    assert.equal(state.m_PackOpenCount, 77, "the phone's play on the new device");
    assert.deepEqual(phone.problems.filter((problem) => !/status of 400|400 .*\/v1\/(Login|Link)/.test(problem)), []);
  });
});
