// The shop in the browser's storage, tried as a player's bad day would: the storage full, the shop open in two tabs,
// the site's data cleared while playing, a store that an older page or something else left in another shape.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {pageContract, serveSite} from "../../tools/drivers/web/backend.mjs";
import {
  ask,
  forget,
  frames,
  isSaved,
  kill,
  kPhone,
  launch,
  newProfile,
  open,
  setHidden,
  until,
  untilSaved,
  whenRunning
} from "../../tools/drivers/web/phone.mjs";

let site, origin;
before(async () => {
  site = await serveSite();
  origin = new URL(site.url).origin;
});
after(() => site.close());

async function newShop(test) {
  const profile = await newProfile();
  // With the browsers opened on it.
  test.after(() => forget(profile));
  const browser = await launch(profile);
  const phone = await open(browser, site.url);
  await ask(phone, "skip-tutorial");
  await ask(phone, "boot");
  return { profile, browser, phone };
}

async function packs(phone) {
  return (await ask(phone, "state")).state.m_PackOpenCount;
}

/// The texts of the banner that says the progress could not be saved.
async function banner(phone) {
  return (await ask(phone, "ui")).texts.filter(({ path }) => path.includes("SaveProblem")).map(({ text }) => text);
}

/// Hidden and shown again, as a player who looks at another app does: the game saves as it is hidden.
async function saveByHiding(phone) {
  const at = await phone.page.evaluate(() => Date.now());
  await setHidden(phone, true);
  await untilSaved(phone, at);
  await setHidden(phone, false);
}

/// Lets the page's copies end and the game hear of them: game seconds, then real frames.
async function settle(phone, seconds) {
  await ask(phone, `wait ${seconds}`);
  await frames(phone, 10);
}

/// While the storage is full, each copy's transaction fails when it would commit, as the browser's own does when it
/// runs out of room: a second record under the key of the first fails, and takes the whole transaction with it.
/// `window.failedCopies` counts them.
async function fillStorage(phone, isFull) {
  await phone.page.evaluate((full) => {
    if (!window.putThatFills) {
      window.failedCopies = 0;
      const put = IDBObjectStore.prototype.put;
      window.putThatFills = function(value, key) {
        const request = put.call(this, value, key);
        if (window.isStorageFull) {
          this.add(value, key);
          this.transaction.addEventListener("abort", () => ++window.failedCopies);
        }
        return request;
      };
      IDBObjectStore.prototype.put = window.putThatFills;
    }
    window.isStorageFull = full;
  }, isFull);
}

/// Waits until a copy has failed since the storage filled up.
async function untilFailed(phone) {
  await phone.page.waitForFunction(() => window.failedCopies > 0, { timeout: 30_000, polling: 100 });
}

/// A second tab of the same browser on the page, which may not start the game.
async function openTab(browser, query) {
  const page = await browser.newPage();
  await page.setViewport(kPhone);
  const phone = { page, problems: [], screen: kPhone, address: `${site.url}?${query}` };
  page.on("pageerror", (error) => phone.problems.push(`page: ${error.message}`));
  phone.cdp = await page.createCDPSession();
  await page.goto(phone.address, { waitUntil: "load" });
  return phone;
}

/// The words of the page's own prompt, once it shows. A hidden page draws no frames, so this looks every 100 ms.
async function promptOf(phone) {
  const prompt = await phone.page.waitForFunction(() => document.getElementById("storage-prompt"),
                                                  { timeout: 30_000, polling: 100 });
  return prompt.evaluate((element) => element.firstChild.textContent);
}

/// The folder of the newest record in the store, as plain arrays.
function storedFolder(phone) {
  return phone.page.evaluate(
    () => new Promise((done, failed) => {
      const opening = indexedDB.open("foil-and-fame");
      opening.onsuccess = () => {
        const reading = opening.result.transaction("folders").objectStore("folders").getAll();
        reading.onsuccess = () => {
          opening.result.close();
          const newest = reading.result.filter((value) => value && value.files).sort((a, b) => b.copy - a.copy)[0];
          done(Object.fromEntries(Object.entries(newest.files).map(([name, bytes]) => [name, Array.from(bytes)])));
        };
        reading.onerror = () => failed(reading.error);
      };
      opening.onerror = () => failed(opening.error);
    }));
}

/// The packs opened in a new game.
const kNewGame = 0;

describe("the page's storage", { timeout: 600_000 }, () => {
  it("tells of a full storage for as long as it lasts, and keeps the shop once there is room again", async (test) => {
    const { profile, browser, phone } = await newShop(test);
    await ask(phone, "set m_PackOpenCount 1000");
    await saveByHiding(phone);
    assert.deepEqual(await banner(phone), [], "a save that works shows no banner");

    await fillStorage(phone, true);
    await ask(phone, "set m_PackOpenCount 2000");
    await setHidden(phone, true);
    await untilFailed(phone);
    await setHidden(phone, false);
    await settle(phone, 1);
    assert.match((await banner(phone)).join(), /could not be saved/, "told at once");
    await settle(phone, 11);
    assert.notDeepEqual(await banner(phone), [], "told while it goes on failing");

    const roomAt = await phone.page.evaluate(() => Date.now());
    await fillStorage(phone, false);
    await until(phone, "a copy that works", async () => {
      await settle(phone, 1);
      return isSaved(phone, roomAt);
    });
    await settle(phone, 1);
    assert.deepEqual(await banner(phone), [], "the banner goes once a copy works");
    await kill(browser);

    const again = await launch(profile);
    const reopened = await open(again, site.url);
    assert.equal(await packs(reopened), 2000, "what was played while it failed is kept");
    assert.deepEqual(reopened.problems, []);
  });

  it("copies the folder whole when a file changed, not when one is written as it was, and a log's line with the next",
     async (test) => {
       const { phone } = await newShop(test);
       const [log, olderLog] = (await pageContract()).saveStore.logsThatWait;
       await saveByHiding(phone);
       // Hidden, the game draws no frames and saves nothing more; each step runs whole before the page does anything
       // else.
       await setHidden(phone, true);
       const copies = await phone.page.evaluate((log, olderLog) => {
         let puts = 0;
         const put = IDBObjectStore.prototype.put;
         IDBObjectStore.prototype.put = function(...args) {
           ++puts;
           return put.apply(this, args);
         };
         const after = (change) => {
           change();
           ffStorage.flush();
           return puts;
         };
         const preferences = "/save/preferences.json";
         return {
           rewritten: after(() => FS.writeFile(preferences, FS.readFile(preferences))),
           outside: after(() => FS.writeFile("/tmp/elsewhere", "a")),
           added: after(() => FS.writeFile("/save/probe", new Uint8Array([1, 2, 3]))),
           again: after(() => FS.writeFile("/save/probe", new Uint8Array([1, 2, 3]))),
           changed: after(() => FS.writeFile("/save/probe", new Uint8Array([1, 2, 4]))),
           truncated: after(() => FS.truncate("/save/probe", 1)),
           renamed: after(() => FS.rename("/save/probe", "/save/moved")),
           another: after(() => FS.writeFile("/save/another", new Uint8Array([9]))),
           removed: after(() => FS.unlink("/save/another")),
           logged: after(() => FS.writeFile(`/save/${log}`, "a line\n")),
           logFull: after(() => FS.rename(`/save/${log}`, `/save/${olderLog}`)),
           loggedAgain: after(() => FS.writeFile(`/save/${log}`, "another line\n")),
           carried: after(() => FS.writeFile("/save/moved", new Uint8Array([2]))),
         };
       }, log, olderLog);
       assert.deepEqual(copies, {
         rewritten: 0,
         outside: 0,
         added: 1,
         again: 1,
         changed: 2,
         truncated: 3,
         renamed: 4,
         another: 5,
         removed: 6,
         logged: 6,
         logFull: 6,
         loggedAgain: 6,
         carried: 7
       });
       const inMemory = await phone.page.evaluate(() => {
         const files = {};
         const read = (path, prefix) => {
           for (const name of FS.readdir(path).filter((entry) => entry !== "." && entry !== "..")) {
             const child = `${path}/${name}`;
             if (FS.isDir(FS.stat(child).mode))
               read(child, `${prefix}${name}/`);
             else
               files[prefix + name] = Array.from(FS.readFile(child));
           }
         };
         read("/save", "");
         return files;
       });
       assert.deepEqual([inMemory.moved, inMemory.probe, inMemory.another], [[2], undefined, undefined]);
       assert.ok(inMemory[log] && inMemory[olderLog]);
       // The page is hidden and draws no frames: the copies' transactions end between the looks.
       let stored;
       for (const end = Date.now() + 30_000; !(stored && stored.moved?.[0] === 2) && Date.now() < end;)
         stored = await storedFolder(phone);
       assert.deepEqual(stored, inMemory, "the newest copy holds every file as it is, the logs' lines with it");
     });

  it("plays the shop in one tab at a time, and hands it over whole when asked", async (test) => {
    const { browser, phone: first } = await newShop(test);
    await ask(first, "set m_PackOpenCount 3000");

    const second = await openTab(browser, "lang=fr");
    assert.equal(await promptOf(second), "Ta boutique est ouverte dans un autre onglet.", "in the player's language");
    assert.equal(await second.page.evaluate(() => window.ffReady), undefined, "the second tab waits");

    await second.page.click("#storage-prompt button");
    await whenRunning(second);
    await ask(second, "boot");
    assert.equal(await promptOf(first), "Your shop moved to another tab.");
    assert.equal(await packs(second), 3000, "the first tab saved as it let go");

    await ask(first, "set m_PackOpenCount 1");
    await ask(first, "wait 6");
    await ask(second, "set m_PackOpenCount 3001");
    await saveByHiding(second);
    assert.equal(await packs(second), 3001);
    const stored = await storedFolder(second);

    await first.page.bringToFront();
    await Promise.all(
      [first.page.waitForNavigation({ waitUntil: "load" }), first.page.click("#storage-prompt button")]);
    await whenRunning(first);
    await ask(first, "boot");
    assert.equal(await packs(first), 3001, "the tab that stopped wrote nothing after");
    assert.equal(await promptOf(second), "Ta boutique est passée dans un autre onglet.");
    assert.deepEqual(Object.keys(await storedFolder(first)).sort(), Object.keys(stored).sort());
    assert.deepEqual([...first.problems, ...second.problems], []);
  });

  it("stores the shop again when the site's data is cleared while it plays", async (test) => {
    const { profile, browser, phone } = await newShop(test);
    await ask(phone, "set m_PackOpenCount 4000");
    await saveByHiding(phone);
    const clearedAt = await phone.page.evaluate(() => Date.now());
    await phone.cdp.send("Storage.clearDataForOrigin", { origin, storageTypes: "indexeddb" });
    await untilSaved(phone, clearedAt);
    await kill(browser);

    const again = await launch(profile);
    assert.equal(await packs(await open(again, site.url)), 4000);
  });

  it("starts on a store of another shape, keeps what it can read and says what it could not", async (test) => {
    const { phone } = await newShop(test);
    await ask(phone, "set m_PackOpenCount 5000");
    await saveByHiding(phone);
    const folder = await storedFolder(phone);

    // Each is set up with the page closed: `folder` is a whole shop, as plain arrays of bytes.
    const cases = [
      {
        name: "the older page's store of files, one of them null",
        packs: 5000,
        isTold: true,
        setUp: (folder) => ({
          version: 1,
          stores: { files: null },
          records: {
            files: [
              ...Object.entries(folder).map(([name, bytes]) => [`/save/${name}`, { contents: bytes, timestamp: 1 }]),
              ["/save/lost.json", null]
            ]
          }
        })
      },
      {
        name: "the older page's store, whole",
        packs: 5000,
        isTold: false,
        setUp: (folder) => ({
          version: 1,
          stores: { files: null },
          records: {
            files: Object.entries(folder).map(([name, bytes]) => [`/save/${name}`, { contents: bytes, timestamp: 1 }])
          }
        })
      },
      {
        name: "an older database without the store of files",
        packs: kNewGame,
        isTold: false,
        setUp: () => ({ version: 1, stores: {}, records: {} })
      },
      {
        name: "the newest folder set to null, beside a whole one",
        packs: 5000,
        isTold: true,
        setUp: (folder) => ({
          version: 1,
          stores: { folders: null },
          records: { folders: [["folder-0", { files: folder, copy: 7, savedAt: 1 }], ["folder-1", null]] }
        })
      },
      {
        name: "no folder that can be read",
        packs: kNewGame,
        isTold: true,
        setUp: () => ({
          version: 1,
          stores: { folders: null },
          records:
            { folders: [["folder-0", { files: { "savedGames_Debug01.gd": "words" }, copy: 2 }], ["folder-1", 5]] }
        })
      },
      {
        name: "a store of folders of another shape",
        packs: kNewGame,
        isTold: false,
        setUp: () => ({ version: 3, stores: { folders: "id" }, records: { folders: [[null, { id: 1, files: 2 }]] } })
      },
    ];
    const { saveStore } = await pageContract();
    for (const { name, packs: wanted, isTold, setUp } of cases) {
      await phone.page.goto(`${site.url}manifest.webmanifest`);
      // An older page kept no second copy. The page that was left may still hold the one that it was writing.
      await phone.page.waitForFunction((file) => navigator.storage.getDirectory()
                                                   .then((root) => root.removeEntry(file))
                                                   .then(() => true, (error) => error.name === "NotFoundError"),
                                       { polling: 100, timeout: 30_000 }, saveStore.secondCopy);
      await phone.page.evaluate(
        (database) => new Promise((done, failed) => {
          const deleting = indexedDB.deleteDatabase("foil-and-fame");
          deleting.onerror = () => failed(deleting.error);
          deleting.onsuccess = () => {
            const opening = indexedDB.open("foil-and-fame", database.version);
            opening.onupgradeneeded = () => {
              for (const [store, keyPath] of Object.entries(database.stores))
                opening.result.createObjectStore(store, keyPath ? { keyPath } : undefined);
              for (const [store, records] of Object.entries(database.records)) {
                for (const [key, value] of records) {
                  const bytes = (list) => Array.isArray(list) ? new Uint8Array(list) : list;
                  const made = value && value.contents ? {...value, contents: bytes(value.contents) }
                               : value && value.files && typeof value.files === "object" ? {
                                   ...value,
                                   files: Object.fromEntries(Object.entries(value.files).map(([n, b]) => [n, bytes(b)]))
                                 }
                                                                                         : value;
                  const target = opening.transaction.objectStore(store);
                  key === null ? target.put(made) : target.put(made, key);
                }
              }
            };
            opening.onsuccess = () => {
              opening.result.close();
              done();
            };
            opening.onerror = () => failed(opening.error);
          };
        }),
        setUp(folder));
      phone.problems.length = 0;
      await phone.page.goto(phone.address, { waitUntil: "load" });
      await whenRunning(phone);
      assert.equal(await packs(phone), wanted, name);
      const notice = await phone.page.$("#storage-notice");
      assert.equal(notice !== null, isTold, `${name}: the player is told`);
      assert.deepEqual(phone.problems.filter((problem) => !problem.includes("manifest.webmanifest")), [], name);
    }
  });
});
