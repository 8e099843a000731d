// A desktop and a phone's page, both playing on foil-server, which serves the page too: the two shops meet on the
// ranking.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startDesktop, startServer } from "../../tools/web/backend.mjs";
import { ask, forget, frames, launch, newProfile, open } from "../../tools/web/phone.mjs";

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
});
