// The data folder kept in the browser's storage (IndexedDB), and the one tab that plays the shop.
//
// The game writes its folder (saves, preferences, the embedded backend's records) in the file system in memory. After
// each change to a file the page copies the whole folder as one record (reading again only the files written since), so
// a stored folder is always one that a single tab held at one moment, never a mix of two tabs' files or of two moments.
// A line added to the analytics' log asks for no copy: it goes with the next one.
// Two records take turns, and a copy never writes over the newest whole one: a record that can't be read leaves the one
// before it. A copy that fails (the storage is full, the browser refused) reaches the game as a failed save, which
// shows its banner and is tried again.
//
// Each copy is also kept as one file of the site's private file system, outside IndexedDB: a browser whose disk fills
// up can throw the site's whole IndexedDB away once a write there fails, and the file, replaced whole or not at all,
// keeps the last folder that it took. At start the newer of the two is read.
//
// Only the tab that holds the shop's lock reads and copies the folder. Another tab says that the shop is open
// elsewhere and offers to play here; the tab that plays then saves, stops and gives the lock up.
/* global Module, FS, addRunDependency, removeRunDependency, ffContract, ffGame, ffPage */

var ffStorage = (() => {
  // The folder and the database's names are the game's (ffContract, which the build writes); "files" is the shape
  // the database had before.
  const kDataFolder = ffContract.saveStore.folder;
  const kDatabase = ffContract.saveStore.database, kFolders = ffContract.saveStore.folders, kOldFiles = "files";
  const kSlots = ["folder-0", "folder-1"];
  const kLock = "foil-and-fame-shop", kChannel = "foil-and-fame-shop", kHandOver = "hand-over";
  const kTakeOverKey = "foil-and-fame-take-over";
  /// Milliseconds. Long enough for a tab that is being reloaded to let go of the lock; then the prompt shows.
  const kWaitBeforePrompt = 1000;
  /// Milliseconds that the tab that plays has to save and stop, before the lock is taken from it.
  const kWaitBeforeTaking = 5000;
  /// How a copy fared, in the game's words.
  const { none: kNone, diskFull: kDiskFull, other: kOther } = ffContract.copyProblems;

  const storage = { problem: kNone };
  let database = null, isDirty = false, isPlaying = false, hasMoved = false;
  let newestCopy = 0, newestSlot = 1; // the copy number and slot of the newest whole record
  let lastCopy = Promise.resolve();
  let releaseLock = () => {};
  const unreadable = []; // what could not be read, for the player's notice
  const channel = typeof BroadcastChannel === "undefined" ? null : new BroadcastChannel(kChannel);

  // ---- Texts, by their names in the contract, in the language the game will show.

  let language = new URLSearchParams(location.search).get("lang") || "en";
  const pageText = (name) => (ffContract.texts[language] || ffContract.texts.en)[name];

  // ---- The database: its shape, and what is in it.

  function isShaped(opened) {
    if (!opened.objectStoreNames.contains(kFolders) || opened.objectStoreNames.contains(kOldFiles))
      return false;
    const store = opened.transaction(kFolders).objectStore(kFolders);
    return store.keyPath === null && !store.autoIncrement;
  }

  function isFolder(value) {
    return value !== null && typeof value === "object" && Number.isFinite(value.copy) && value.files !== null &&
           typeof value.files === "object" &&
           Object.entries(value.files).every(([name, bytes]) => isName(name) && bytes instanceof Uint8Array);
  }
  function isName(name) {
    return name !== "" && !name.startsWith("/") &&
           name.split("/").every((part) => part && part !== "." && part !== "..");
  }

  // Makes the database take the shape that this page writes: a store of another shape is renamed, kept but unused,
  // and the folder of the older page's store of files is moved into a record of its own.
  function shape(opened, upgrade) {
    const moved = `-moved-${Date.now()}`;
    if (opened.objectStoreNames.contains(kFolders)) {
      const store = upgrade.objectStore(kFolders);
      if (store.keyPath !== null || store.autoIncrement) {
        console.warn("The browser's storage had a store of another shape, which is put aside");
        store.name = kFolders + moved;
      }
    }
    if (!opened.objectStoreNames.contains(kFolders))
      opened.createObjectStore(kFolders);
    if (!opened.objectStoreNames.contains(kOldFiles))
      return;
    const files = {};
    let isWhole = true;
    const reading = upgrade.objectStore(kOldFiles).openCursor();
    reading.onsuccess = () => {
      const cursor = reading.result;
      if (cursor) {
        const key = typeof cursor.key === "string" ? cursor.key : "";
        const name = key.startsWith(kDataFolder + "/") ? key.slice(kDataFolder.length + 1) : key;
        const contents = cursor.value && cursor.value.contents;
        const bytes = contents instanceof ArrayBuffer ? new Uint8Array(contents) : contents;
        if (isName(name) && bytes instanceof Uint8Array) {
          files[name] = bytes;
        } else {
          isWhole = false;
          console.warn("A saved file in the browser's storage can't be read, and is skipped:", String(cursor.key));
        }
        cursor.continue();
        return;
      }
      if (Object.keys(files).length)
        upgrade.objectStore(kFolders).put({ files, copy: 1, savedAt: Date.now() }, kSlots[0]);
      if (isWhole) {
        opened.deleteObjectStore(kOldFiles);
      } else {
        unreadable.push(kOldFiles);
        upgrade.objectStore(kOldFiles).name = kOldFiles + moved;
      }
    };
  }

  function request(made) {
    return new Promise((done, failed) => {
      made.onsuccess = () => done(made.result);
      made.onerror = () => failed(made.error);
    });
  }

  async function openDatabase() {
    const opening = indexedDB.open(kDatabase);
    opening.onupgradeneeded = () => shape(opening.result, opening.transaction);
    let opened = await request(opening);
    if (!isShaped(opened)) {
      const version = opened.version;
      opened.close();
      const upgrading = indexedDB.open(kDatabase, version + 1);
      upgrading.onupgradeneeded = () => shape(upgrading.result, upgrading.transaction);
      opened = await request(upgrading);
    }
    // Clearing the site's data closes the database under the page, and another page may ask to delete or upgrade
    // it: either way the page opens it again and writes the whole folder anew.
    opened.onclose = () => storeAgain(opened);
    opened.onversionchange = () => {
      opened.close();
      storeAgain(opened);
    };
    return opened;
  }

  /// Milliseconds between tries to open the database again: a deletion that closed it may still be under way.
  const kWaitBeforeOpening = 500;

  function storeAgain(closed) {
    if (database !== closed)
      return;
    database = null;
    console.warn("The browser's storage was closed under the page; the folder is stored again");
    const open = () => openDatabase().then(
      (opened) => {
        database = opened;
        newestSlot = 1;
        isDirty = isWholeTouched = true;
        storage.flush();
      },
      (error) => {
        storage.problem = kOther;
        console.warn("The browser's storage can't be opened again:", error);
        setTimeout(open, kWaitBeforeOpening);
      });
    open();
  }

  // The newest record that can be read, each other one that can't being moved aside when `mayMove` says so.
  async function readNewest(opened, mayMove) {
    const store = opened.transaction(kFolders, mayMove ? "readwrite" : "readonly").objectStore(kFolders);
    const values = await Promise.all(kSlots.map((slot) => request(store.get(slot))));
    let newest = null;
    for (let slot = 0; slot < kSlots.length; ++slot) {
      const value = values[slot];
      if (value === undefined)
        continue;
      if (!isFolder(value)) {
        console.warn("A saved folder in the browser's storage can't be read, and is skipped:", kSlots[slot]);
        if (mayMove) {
          unreadable.push(kSlots[slot]);
          store.put(value, `${kSlots[slot]}-unreadable-${Date.now()}`);
          store.delete(kSlots[slot]);
        }
        continue;
      }
      if (!newest || value.copy > newest.copy || (value.copy === newest.copy && value.savedAt > newest.savedAt))
        newest = Object.assign({}, value, { slot });
    }
    return newest;
  }

  // ---- The second copy: the record in one file, a header that names each file and its length, then their bytes.

  const kSecondCopy = ffContract.saveStore.secondCopy;
  let nextSecondCopy = null, secondCopies = Promise.resolve();

  function hasSecondCopy() {
    return typeof FileSystemFileHandle !== "undefined" && "createWritable" in FileSystemFileHandle.prototype &&
           !!(navigator.storage && navigator.storage.getDirectory);
  }

  function packFolder(record) {
    const names = Object.keys(record.files).sort();
    const header = new TextEncoder().encode(JSON.stringify(
      { copy: record.copy, savedAt: record.savedAt, files: names.map((name) => [name, record.files[name].length]) }));
    const length = new Uint8Array(4);
    new DataView(length.buffer).setUint32(0, header.length);
    return new Blob([length, header].concat(names.map((name) => record.files[name])));
  }

  /// The record, or null when the file is not one that this page wrote whole.
  function unpackFolder(buffer) {
    if (buffer.byteLength < 4)
      return null;
    const length = new DataView(buffer).getUint32(0);
    if (4 + length > buffer.byteLength)
      return null;
    let header;
    try {
      header = JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(new Uint8Array(buffer, 4, length)));
    } catch (error) {
      return null;
    }
    if (!header || !Number.isFinite(header.copy) || !Array.isArray(header.files))
      return null;
    const files = {};
    let at = 4 + length;
    for (const entry of header.files) {
      if (!Array.isArray(entry) || !isName(entry[0]) || !Number.isInteger(entry[1]) || entry[1] < 0 ||
          at + entry[1] > buffer.byteLength)
        return null;
      files[entry[0]] = new Uint8Array(buffer.slice(at, at + entry[1]));
      at += entry[1];
    }
    return at === buffer.byteLength ? { files, copy: header.copy, savedAt: Number(header.savedAt) || 0 } : null;
  }

  // The browser writes the new file beside the old one and puts it in its place only once it is whole.
  async function writeSecondCopy(record) {
    const root = await navigator.storage.getDirectory();
    const file = await root.getFileHandle(kSecondCopy, { create: true });
    const writing = await file.createWritable();
    try {
      await writing.write(packFolder(record));
      await writing.close();
    } catch (error) {
      await writing.abort().catch(() => {});
      throw error;
    }
  }

  // One write at a time; a copy asked for meanwhile waits, and only the newest of those is written.
  function keepSecondCopy(record) {
    if (!hasSecondCopy())
      return;
    const isWaiting = nextSecondCopy !== null;
    nextSecondCopy = record;
    if (isWaiting)
      return;
    secondCopies = secondCopies
                     .then(() => {
                       const newest = nextSecondCopy;
                       nextSecondCopy = null;
                       return writeSecondCopy(newest);
                     })
                     .catch((error) => console.warn("The second copy of the saves could not be written:", error));
  }

  async function readSecondCopy() {
    if (!hasSecondCopy())
      return null;
    let buffer;
    try {
      const root = await navigator.storage.getDirectory();
      buffer = await (await (await root.getFileHandle(kSecondCopy)).getFile()).arrayBuffer();
    } catch (error) {
      if (error.name !== "NotFoundError")
        console.warn("The second copy of the saves can't be read:", error);
      return null;
    }
    const record = unpackFolder(buffer);
    if (!record && buffer.byteLength)
      console.warn("The second copy of the saves is not whole, and is skipped");
    return record;
  }

  function isNewer(folder, than) {
    return !than || folder.copy > than.copy || (folder.copy === than.copy && folder.savedAt > than.savedAt);
  }

  // ---- Copies.

  // A write or a truncation names its file, which alone is read again for the next copy; any other change to the
  // folder has the next copy read the whole folder. Files outside the folder are not copied, and changing them asks
  // for no copy. Nor do the logs that wait: what they took goes with the next copy that another change asks for.
  const kLogsThatWait = new Set(ffContract.saveStore.logsThatWait);
  let touched = new Set(), isWholeTouched = true;
  /// The files of the last copy asked for, by their name in the folder; what the next copy starts from.
  let lastFiles = null;

  function nameInFolder(path) {
    return typeof path === "string" && path.startsWith(kDataFolder + "/") ? path.slice(kDataFolder.length + 1) : null;
  }
  function touch(path) {
    if (typeof path !== "string" || !path.startsWith("/")) {
      isDirty = isWholeTouched = true;
    } else if (nameInFolder(path) !== null) {
      const name = nameInFolder(path);
      isDirty = isDirty || !kLogsThatWait.has(name);
      touched.add(name);
    }
  }

  function watchWrites() {
    const streamPath = (fd) => {
      const stream = FS.getStream(fd);
      return stream && stream.path;
    };
    const isFolder = (path) => {
      try {
        return FS.isDir(FS.stat(path).mode);
      } catch (error) {
        return false;
      }
    };
    // The files that each change names. Opening a file to write it over truncates it by its node; a folder that is
    // renamed takes files along, unnamed.
    const pathsOf = {
      write: (stream) => [stream && stream.path],
      truncate: (path) => [path && typeof path === "object" ? FS.getPath(path) : path],
      ftruncate: (fd) => [streamPath(fd)],
      unlink: (path) => [path],
      rename: (from, to) => (isFolder(from) ? [null] : [from, to]),
    };
    for (const name of ["write", "rename", "unlink", "truncate", "ftruncate", "mkdir", "rmdir"]) {
      const original = FS[name];
      FS[name] = function(...args) {
        if (pathsOf[name]) {
          pathsOf[name](...args).forEach(touch);
        } else {
          isDirty = isWholeTouched = true;
        }
        return original.apply(this, args);
      };
    }
  }

  function isSame(bytes, others) {
    if (!others || bytes.length !== others.length)
      return false;
    for (let i = 0; i < bytes.length; ++i)
      if (bytes[i] !== others[i])
        return false;
    return true;
  }

  /// The folder's files as they are now, read again only where they were written since the last copy, and whether
  /// any of them differs from that copy.
  function changedFolder() {
    if (isWholeTouched || !lastFiles) {
      touched.clear();
      isWholeTouched = false;
      return { files: readFolder(kDataFolder, "", {}), isChanged: true };
    }
    const files = Object.assign({}, lastFiles);
    let isChanged = false;
    for (const name of touched) {
      const path = kDataFolder + "/" + name;
      if (!FS.analyzePath(path).exists) {
        isChanged = isChanged || name in files;
        delete files[name];
        continue;
      }
      const bytes = FS.readFile(path);
      if (!isSame(bytes, files[name])) {
        files[name] = bytes;
        isChanged = true;
      }
    }
    touched.clear();
    return { files, isChanged };
  }

  function readFolder(path, prefix, files) {
    for (const name of FS.readdir(path)) {
      if (name === "." || name === "..")
        continue;
      const child = path + "/" + name;
      if (FS.isDir(FS.stat(child).mode))
        readFolder(child, prefix + name + "/", files);
      else
        files[prefix + name] = FS.readFile(child);
    }
    return files;
  }

  function writeFile(name, bytes) {
    let made = kDataFolder;
    for (const part of name.split("/").slice(0, -1)) {
      made += "/" + part;
      if (!FS.analyzePath(made).exists)
        FS.mkdir(made);
    }
    FS.writeFile(kDataFolder + "/" + name, bytes);
  }

  function problemOf(error) {
    return error && error.name === "QuotaExceededError" ? kDiskFull : kOther;
  }

  // Begins the copy in this very call: a page that is being closed runs no more callbacks, but the browser still
  // commits a transaction begun in its pagehide handler. A failure is not tried again here: the game tries its save
  // again every few seconds, which is a change to copy. Answers the problem of the last copy that ended.
  storage.flush = () => {
    if (!isDirty || !isPlaying || hasMoved)
      return storage.problem;
    if (!database) {
      isDirty = false;
      return storage.problem;
    }
    isDirty = false;
    const folder = changedFolder();
    // Written again as it was: nothing to copy, unless the last copy failed, which a save tried again retries.
    if (!folder.isChanged && storage.problem === kNone)
      return storage.problem;
    lastFiles = folder.files;
    const record = { files: folder.files, copy: newestCopy + 1, savedAt: Date.now() };
    const slot = 1 - newestSlot;
    newestCopy = record.copy;
    keepSecondCopy(record);
    try {
      const copy = database.transaction(kFolders, "readwrite");
      copy.objectStore(kFolders).put(record, kSlots[slot]);
      lastCopy = new Promise((done) => {
        copy.oncomplete = () => {
          newestSlot = slot;
          storage.problem = kNone;
          done();
        };
        copy.onabort = () => {
          storage.problem = problemOf(copy.error);
          console.warn("The saves could not be copied to the browser's storage:", copy.error);
          done();
        };
      });
      // Asked for now, the commit goes through even if the page is gone before the browser would commit by itself.
      if (copy.commit)
        copy.commit();
    } catch (error) {
      storage.problem = problemOf(error);
      console.warn("The saves could not be copied to the browser's storage:", error);
    }
    return storage.problem;
  };

  // A store that was emptied under the page (the browser's eviction) is found when the page is shown again.
  document.addEventListener("visibilitychange", () => {
    if (document.hidden || !database || !isPlaying || hasMoved)
      return;
    request(database.transaction(kFolders).objectStore(kFolders).count()).then((count) => {
      if (count === 0) {
        console.warn("The browser's storage lost the saved folder; it is stored again");
        isDirty = isWholeTouched = true;
      }
    }, () => {});
  });

  // ---- What the page shows of its own, over the game or before it: a prompt with a button, or a notice.

  let shown = null;
  function show(text, button, isNotice = false) {
    if (shown)
      shown.remove();
    shown = document.createElement("div");
    shown.id = isNotice ? "storage-notice" : "storage-prompt";
    shown.dir = language === "ar" ? "rtl" : "ltr";
    shown.style.cssText =
      isNotice
        ? "position: fixed; left: 12px; right: 12px; top: calc(env(safe-area-inset-top) + 12px); padding: 14px 18px;" +
            "border-radius: 14px; background: rgba(20, 12, 38, 0.92); color: #fff; z-index: 10;" +
            "font: bold 16px Quicksand, sans-serif; text-align: center;"
        : "position: fixed; inset: 0; display: flex; flex-direction: column; align-items: center;" +
            "justify-content: center; gap: 28px; padding: 2em; background: #2b1d4a; color: #fff; z-index: 10;" +
            "font: bold 20px Quicksand, sans-serif; text-align: center;";
    const words = document.createElement("div");
    words.textContent = text;
    shown.append(words);
    if (button) {
      const press = document.createElement("button");
      press.textContent = button.text;
      press.style.cssText = "font: bold 20px Quicksand, sans-serif; color: #2b1d4a; background: #ffc83d;" +
                            "border: 0; border-radius: 999px; padding: 14px 40px; touch-action: manipulation;";
      press.addEventListener("click", () => {
        press.disabled = true;
        press.style.opacity = "0.5";
        button.action();
      });
      shown.append(press);
    }
    if (isNotice)
      shown.addEventListener("pointerdown", () => shown.remove());
    document.body.append(shown);
  }

  // ---- The shop's lock.

  function requestLock(options) {
    return new Promise((granted, refused) => {
      let isHeld = false;
      navigator.locks
        .request(kLock, options,
                 () => {
                   isHeld = true;
                   granted();
                   return new Promise((release) => { releaseLock = release; });
                 })
        .catch((error) => {
          // Taken by another tab that waited long enough for this one to let go; or, still asked for, no longer wanted.
          if (isHeld && !hasMoved)
            stop(false);
          refused(error);
        });
    });
  }

  function askForShop(waiting) {
    if (channel)
      channel.postMessage(kHandOver);
    setTimeout(() => {
      if (isPlaying)
        return;
      waiting.abort();
      requestLock({ steal: true }).then(takeShop, () => {});
    }, kWaitBeforeTaking);
  }

  // Saves and stops the game, copies the folder a last time and lets the other tab have the lock.
  async function stop(isSaving) {
    if (isSaving && ffPage.isRunning)
      ffGame.setHidden(1);
    ffPage.isRunning = false;
    hasMoved = true;
    await lastCopy;
    await secondCopies;
    releaseLock();
    show(pageText("movedElsewhere"), {
      text: pageText("playHere"),
      action: () => {
        sessionStorage.setItem(kTakeOverKey, "1");
        location.reload();
      }
    });
  }

  if (channel) {
    channel.onmessage = (event) => {
      if (event.data === kHandOver && isPlaying && !hasMoved)
        stop(true);
    };
  }

  // ---- Starting: the lock, then the folder, then the game.

  async function takeShop() {
    if (isPlaying)
      return;
    isPlaying = true;
    try {
      if (!database)
        database = await openDatabase();
      const stored = await Promise.all([readNewest(database, true), readSecondCopy()]);
      const newest = stored[0], second = stored[1];
      const kept = second && isNewer(second, newest) ? second : newest;
      if (kept !== newest)
        console.warn("The browser's storage had lost the newest saves; they come from their second copy");
      if (kept) {
        // (No pattern in a for-of: the build's minifier drops it.)
        for (const name of Object.keys(kept.files))
          writeFile(name, kept.files[name]);
        newestCopy = kept.copy;
      }
      if (newest)
        newestSlot = newest.slot;
      // The first copy, of what was read, is the trial that tells at once whether the storage takes a folder.
      isDirty = isWholeTouched = true;
      if (unreadable.length)
        show(pageText("unreadableSave"), null, true);
    } catch (error) {
      // With no storage (a private window that refuses it) the game plays on in memory, and can't save.
      console.warn("The browser's storage can't be read:", error);
      database = null;
      storage.problem = kOther;
    }
    if (shown && shown.id === "storage-prompt")
      shown.remove();
    watchWrites();
    removeRunDependency("saves");
    if (navigator.storage && navigator.storage.persist)
      navigator.storage.persist().catch(() => {});
  }

  async function begin() {
    try {
      database = await openDatabase();
      const newest = await readNewest(database, false);
      const preferences = newest && newest.files["preferences.json"];
      if (!new URLSearchParams(location.search).get("lang") && preferences)
        language = JSON.parse(new TextDecoder().decode(preferences)).Language || language;
    } catch (error) {
      console.warn("The browser's storage can't be opened:", error);
    }
    if (!navigator.locks)
      return takeShop();
    const waiting = new AbortController();
    requestLock({ signal: waiting.signal }).then(takeShop, () => {});
    if (sessionStorage.getItem(kTakeOverKey)) {
      sessionStorage.removeItem(kTakeOverKey);
      return askForShop(waiting);
    }
    setTimeout(() => {
      if (!isPlaying)
        show(pageText("openElsewhere"), { text: pageText("playHere"), action: () => askForShop(waiting) });
    }, kWaitBeforePrompt);
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(kDataFolder);
    addRunDependency("saves");
    begin();
  });

  return storage;
})();
