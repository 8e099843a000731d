// The page that plays on foil-server, opened again while the server is down: the browser's cache has the page, and
// the game starts offline as a desktop does, with the player's own shop.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {mkdtemp, rm} from "node:fs/promises";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {startServer} from "../../tools/drivers/web/backend.mjs";
import {
  ask,
  forget,
  frames,
  has,
  launch,
  newProfile,
  open,
  setHidden,
  untilSaved,
  untilShop,
  whenRunning
} from "../../tools/drivers/web/phone.mjs";

/// Game seconds that the page may take to open the shop without its server: a desktop restarts twice, ten seconds
/// each, and then waits six; a phone's app would wait about five minutes.
const kOfflineBudget = 60;
/// Game seconds between two looks, with a few of the page's frames in between for the failed calls to come back.
const kStep = 0.5;

let folder, server;
before(async () => {
  folder = await mkdtemp(join(tmpdir(), "ff-outage-"));
  server = await startServer(join(folder, "backend.sqlite"));
});
after(async () => {
  await server?.close();
  await rm(folder, { recursive: true, force: true });
});

/// The server's answers that can't come while it is down, and a new device's first login.
function isUnexpected(problem) {
  return !/ERR_CONNECTION_REFUSED|ERR_FAILED|400 .*\/v1\/Login|status of 400/.test(problem);
}

describe("the page while its server is down", { timeout: 600_000 }, () => {
  it("opens the player's shop offline as soon as a desktop does", async (test) => {
    const profile = await newProfile();
    const browser = await launch(profile);
    test.after(() => forget(profile));
    const phone = await open(browser, server.url);
    await ask(phone, "skip-tutorial");
    await untilShop(phone);
    await ask(phone, "set m_PackOpenCount 2468");
    const at = await phone.page.evaluate(() => Date.now());
    await setHidden(phone, true);
    await untilSaved(phone, at);
    await setHidden(phone, false);
    await phone.page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    await server.close();
    await phone.page.reload({ waitUntil: "load" });
    await whenRunning(phone);
    let seconds = 0, isTold = false;
    for (;;) {
      const ui = await ask(phone, "ui");
      isTold ||= ui.texts.some(({ path }) => path.includes("NoConnection/"));
      const isCovered = ui.texts.some(({ path }) => path.includes("Loading/Cover/"));
      if (!isCovered && has(ui, "Hud/BottomBar/Shop"))
        break;
      assert.ok(seconds < kOfflineBudget, `still covered after ${seconds} s: ${ui.texts.map(({ text }) => text)}`);
      await ask(phone, `wait ${kStep}`);
      await frames(phone, 2);
      seconds += kStep;
    }
    assert.ok(isTold, "the player was told of the lost connection");
    assert.equal((await ask(phone, "state")).state.m_PackOpenCount, 2468, "the player's own shop");
    assert.deepEqual(phone.problems.filter(isUnexpected), []);
  });
});
