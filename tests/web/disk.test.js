// The page on a phone whose disk fills up while the shop plays: the browser's profile on a small disk of its own, a
// tmpfs in a mount namespace that only this test sees (which takes root), filled to its last few KB. The browser's
// own storage then fails as it does on a phone, not as a page's script can make it fail.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {execFileSync, spawn} from "node:child_process";
import {chmod, mkdtemp, rm, writeFile} from "node:fs/promises";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {serveSite} from "../../tools/drivers/web/backend.mjs";
import {
  ask,
  forget,
  frames,
  kChromium,
  launch,
  open,
  quit,
  setHidden,
  until,
  untilSaved
} from "../../tools/drivers/web/phone.mjs";

const kDiskSize = "60m";
/// What is left free each time the disk is filled: the browser frees some of its caches as it runs short.
const kLeftFree = "8K";
/// Rounds of play on the full disk, each with a save that fails.
const kFullRounds = 6;

const isRoot = process.getuid?.() === 0;

let site;
before(async () => { site = await serveSite(); });
after(() => site?.close());

/// A disk of `kDiskSize`, mounted in a mount namespace that a sleeping process holds. `executable` starts Chromium in
/// that namespace; `fill()` leaves `kLeftFree` of it, `makeRoom()` takes the filling away again, and `loseDatabases()`
/// throws the profile's IndexedDB away.
async function smallDisk(test) {
  const folder = await mkdtemp(join(tmpdir(), "ff-disk-"));
  const mountPoint = join(folder, "disk");
  const holder = spawn("unshare",
                       [
                         "--mount", "--propagation", "private", "sh", "-c",
                         "mkdir -p \"$0\" && mount -t tmpfs -o size=$1 ff-disk \"$0\" && echo mounted && " +
                           "exec sleep 100000",
                         mountPoint, kDiskSize
                       ],
                       { stdio: ["ignore", "pipe", "pipe"] });
  const leave = () => holder.kill("SIGKILL");
  process.once("exit", leave);
  const log = [];
  holder.stderr.on("data", (bytes) => log.push(String(bytes)));
  await new Promise((done, fail) => {
    holder.stdout.once("data", done);
    holder.once("exit", (code) => fail(new Error(`the small disk could not be mounted (${code}): ${log.join("")}`)));
  });
  const profile = join(mountPoint, "profile");
  // The browsers on the disk, which a failed test may have left open, go first.
  test.after(async () => {
    await forget(profile);
    leave();
    process.off("exit", leave);
    await rm(folder, { recursive: true, force: true });
  });
  const inside = (script) => execFileSync(
    "nsenter", ["--target", String(holder.pid), "--mount", "sh", "-c", script, mountPoint], { encoding: "utf8" });
  const executable = join(folder, "chromium");
  await writeFile(executable, `#!/bin/sh\nexec nsenter --target ${holder.pid} --mount "${kChromium}" "$@"\n`);
  await chmod(executable, 0o755);
  let fillings = 0;
  return {
    profile,
    executable,
    fill: () => {
      const filling = `"$0/filling-${++fillings}"`;
      inside(`dd if=/dev/zero of=${filling} bs=4k 2>/dev/null; truncate -s -${kLeftFree} ${filling}`);
    },
    makeRoom: () => inside("rm -f \"$0\"/filling-*"),
    loseDatabases: () => inside("rm -rf \"$0\"/profile/Default/IndexedDB"),
  };
}

async function banner(phone) {
  return (await ask(phone, "ui")).texts.filter(({ path }) => path.includes("SaveProblem")).map(({ text }) => text);
}

/// Hidden and shown again, as a player who looks at another app does: the game saves as it is hidden.
async function hideAndShow(phone) {
  await setHidden(phone, true);
  await setHidden(phone, false);
  await ask(phone, "wait 5");
  await frames(phone, 20);
}

async function state(phone) {
  return (await ask(phone, "state")).state;
}

describe("the page on a full disk", { timeout: 600_000 }, () => {
  it("tells that the progress could not be saved, and keeps the shop once there is room again", {
    skip: isRoot ? false : "a disk of its own takes root",
  },
     async (test) => {
       const disk = await smallDisk(test);
       const browser = await launch(disk.profile, [], disk.executable);
       const phone = await open(browser, site.url);
       await ask(phone, "skip-tutorial");
       await ask(phone, "boot");
       await ask(phone, "set m_PackOpenCount 1000");
       const at = await phone.page.evaluate(() => Date.now());
       await setHidden(phone, true);
       await untilSaved(phone, at);
       await setHidden(phone, false);
       assert.deepEqual(await banner(phone), [], "a save that works shows no banner");

       // The shop plays on as the disk fills up, and its saves fail.
       for (let round = 1; round <= kFullRounds; ++round) {
         disk.fill();
         await ask(phone, `set m_PackOpenCount ${1000 + round}`);
         await hideAndShow(phone);
       }
       await until(phone, "the banner", async () => /could not be saved/.test((await banner(phone)).join()));

       // The player makes room, and closes the browser before opening the page again. Once a write of its own has
       // failed in the site's database, the browser may find it damaged and throw it away whole, as it does here now
       // and then; the test makes sure that it does.
       disk.makeRoom();
       await quit(browser);
       disk.loseDatabases();
       const again = await launch(disk.profile, [], disk.executable);
       const reopened = await open(again, site.url);
       const kept = await state(reopened);
       assert.ok(kept.m_HasFinishedTutorial, "a new game, with the guide again");
       assert.ok(kept.m_PackOpenCount >= 1000, `the shop's packs: ${kept.m_PackOpenCount}`);
       assert.deepEqual(reopened.problems, []);
       await quit(again);
     });
});
