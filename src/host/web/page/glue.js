// The page's side of the web host: the canvas and its size, fingers and keys, the page's visibility, and the text and
// pictures that the browser draws for the game (the data folder is storage.js's). The game calls the functions of
// `ffPage` that the contract names (`ffContract.pageCalls`), and the page calls the game through `ffGame`; the build
// writes both sides' names from the game's headers.
/* global Module, GLctx, ffContract, ffGame, ffSounds, ffStorage, addRunDependency, removeRunDependency, HEAPU8,
   HEAPF32, UTF8ToString */

var ffPage = (() => {
  // The keys and the pointer's events are the game's (ffContract, which the build writes).
  const keys = ffContract.keys, kBackKey = ffContract.backKey, kSpaceKey = ffContract.spaceKey;
  const pointer = ffContract.pointer;
  const canvas = document.getElementById("canvas");
  const typing = document.getElementById("typing");
  const page = { isRunning: false };
  let backend = "";

  // ---- The backend: the server that all players share when it is what served the page, which its health page
  // tells; otherwise the embedded one, in the page's own storage.

  const kBackendProbeMilliseconds = 3000;
  const kBackendKey = "ffBackend";

  // With no network the answer is the last one heard, so that a page installed from the server plays offline as a
  // game whose server is out of reach, and catches up with it later.
  async function findBackend() {
    const giveUp = new AbortController();
    const timer = setTimeout(() => giveUp.abort(), kBackendProbeMilliseconds);
    let answer;
    try {
      answer = await fetch("/health", { cache: "no-store", credentials: "omit", signal: giveUp.signal });
    } catch (error) {
      clearTimeout(timer);
      return localStorage.getItem(kBackendKey) || "";
    }
    clearTimeout(timer);
    // Even a server that is unwell at the moment is the one to play on: the game waits for it as for any network.
    const health = await answer.json().catch(() => null);
    const address = health && typeof health.healthy === "boolean" ? location.origin : "";
    if (address)
      localStorage.setItem(kBackendKey, address);
    else
      localStorage.removeItem(kBackendKey);
    return address;
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    addRunDependency("backend");
    findBackend().then((address) => {
      backend = address;
      removeRunDependency("backend");
    });
    addRunDependency("fonts");
    document.fonts.load(`bold 64px ${ffContract.quicksand}`).finally(() => removeRunDependency("fonts"));
  });

  // ---- Pictures and labels drawn by the browser. Those for the atlas go from a canvas straight into its texture, and
  // the upload premultiplies them, as the renderer blends them; only the few that the game changes itself (greyed
  // pictures, the meshes' textures) are read back into its memory.

  const painter = new OffscreenCanvas(64, 64).getContext("2d");
  // The painted picture with its outermost pixels repeated once all round, so that filtering never reads a neighbour.
  const framer = new OffscreenCanvas(64, 64).getContext("2d");
  function grow(context, width, height) {
    const canvas = context.canvas;
    if (canvas.width < width || canvas.height < height) {
      canvas.width = Math.max(canvas.width, width);
      canvas.height = Math.max(canvas.height, height);
    }
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, width, height);
    return context;
  }
  function upload(canvas, x, y, width, height) {
    const gl = GLctx;
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, x, y, width, height, gl.RGBA, gl.UNSIGNED_BYTE, canvas);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
  }

  /// Cleared, for a picture of that size drawn from its top left. With `isClear`, the picture's outermost pixels
  /// are clear (a glyph's margin round its ink), and the painter leaves a clear border round it already.
  page.painter = (width, height, isClear = false) => {
    const context = grow(painter, width + (isClear ? 2 : 0), height + (isClear ? 2 : 0));
    if (isClear)
      context.translate(1, 1);
    return context;
  };

  /// Puts what was painted last, `width` × `height`, into the bound texture with its border's corner at (x, y).
  page.copyPainted = (x, y, width, height, isClear = false) => {
    if (isClear)
      return upload(painter.canvas, x, y, width + 2, height + 2);
    const from = painter.canvas, right = width - 1, bottom = height - 1;
    grow(framer, width + 2, height + 2);
    framer.imageSmoothingEnabled = false;
    framer.drawImage(from, 0, 0, width, height, 1, 1, width, height);
    framer.drawImage(from, 0, 0, 1, height, 0, 1, 1, height);
    framer.drawImage(from, right, 0, 1, height, width + 1, 1, 1, height);
    framer.drawImage(from, 0, 0, width, 1, 1, 0, width, 1);
    framer.drawImage(from, 0, bottom, width, 1, 1, height + 1, width, 1);
    framer.drawImage(from, 0, 0, 1, 1, 0, 0, 1, 1);
    framer.drawImage(from, right, 0, 1, 1, width + 1, 0, 1, 1);
    framer.drawImage(from, 0, bottom, 1, 1, 0, height + 1, 1, 1);
    framer.drawImage(from, right, bottom, 1, 1, width + 1, height + 1, 1, 1);
    upload(framer.canvas, x, y, width + 2, height + 2);
  };

  const reader = new OffscreenCanvas(64, 64).getContext("2d", { willReadFrequently: true });
  /// Cleared, for a picture of that size that `readPremultiplied` then reads.
  page.reader = (width, height) => grow(reader, width, height);

  /// Premultiplied RGBA, into the game's memory at `pixels`.
  page.readPremultiplied = (width, height, pixels) => {
    const data = reader.getImageData(0, 0, width, height).data;
    for (let i = 0; i < data.length; i += 4) {
      const alpha = data[i + 3];
      if (alpha !== 255) {
        data[i] = (data[i] * alpha + 127) / 255;
        data[i + 1] = (data[i + 1] * alpha + 127) / 255;
        data[i + 2] = (data[i + 2] * alpha + 127) / 255;
      }
    }
    HEAPU8.set(data, pixels);
  };

  // ---- The canvas: its pixels follow its size on the page and the display's density.

  // Its size on the page is read from the layout only after something may have changed it, as reading it makes the
  // browser bring the layout up to date in each frame. The window's resize comes before the frame that follows it;
  // the observer catches any other change, a frame later.
  let fitted = null, fittedRatio = 0;
  const refit = () => { fitted = null; };
  window.addEventListener("resize", refit);
  new ResizeObserver(refit).observe(canvas);
  page.fitCanvas = (sizes) => {
    const ratio = window.devicePixelRatio || 1;
    if (!fitted || ratio !== fittedRatio) {
      const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      fitted = [width, height, width / Math.max(1, canvas.clientWidth)];
      fittedRatio = ratio;
    }
    HEAPF32.set(fitted, sizes >> 2);
  };

  // ---- Fingers, the mouse and keys.

  function share(event) {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height];
  }
  function feedPointer(kind, event) {
    if (!page.isRunning)
      return;
    const [x, y] = share(event);
    const pressure = event.pointerType === "mouse" || !event.pressure ? 1 : event.pressure;
    ffGame.pointer(kind, event.pointerId, event.pointerType === "mouse" ? 1 : 0, x, y, pressure);
  }
  // Browsers let a page make sound only after the player has touched it.
  const startSound = () => ffSounds.resume();
  canvas.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    startSound();
    if (event.pointerType === "mouse" && event.button !== 0)
      return;
    canvas.setPointerCapture(event.pointerId);
    feedPointer(pointer.down, event);
  });
  canvas.addEventListener("pointermove", (event) => {
    for (const each of event.getCoalescedEvents ? event.getCoalescedEvents() : [event])
      feedPointer(pointer.move, each.pointerId === undefined ? event : each);
  });
  for (const name of ["pointerup", "pointercancel"])
    canvas.addEventListener(name, (event) => feedPointer(pointer.up, event));
  canvas.addEventListener("wheel", (event) => {
    event.preventDefault();
    if (page.isRunning)
      ffGame.wheel(event.deltaMode === 0 ? event.deltaY / 100 : event.deltaY);
  }, { passive: false });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  for (const name of ["gesturestart", "dblclick"])
    document.addEventListener(name, (event) => event.preventDefault());

  function feedKey(event, isDown) {
    const key = keys[event.key];
    if (key === undefined || !page.isRunning || (key === kSpaceKey && document.activeElement === typing))
      return false;
    if (!event.repeat || !isDown)
      ffGame.key(key, isDown ? 1 : 0);
    return true;
  }
  window.addEventListener("keydown", (event) => {
    startSound();
    if (feedKey(event, true))
      return event.preventDefault();
    if (document.activeElement === typing && (event.key === "Backspace" || event.key === "Enter")) {
      event.preventDefault();
      page.feedText(event.key === "Enter" ? "\n" : "\b");
    }
  });
  window.addEventListener("keyup", (event) => {
    if (feedKey(event, false))
      event.preventDefault();
  });
  // The browser's back action is the back key. A state of our own stays in the history to be taken back each time.
  history.pushState({ game: true }, "");
  window.addEventListener("popstate", () => {
    history.pushState({ game: true }, "");
    if (page.isRunning) {
      ffGame.key(kBackKey, 1);
      ffGame.key(kBackKey, 0);
    }
  });

  // ---- The keyboard: a hidden field, focused while the game asks for text, so that a phone shows its keyboard.

  page.feedText = (text) => {
    const length = lengthBytesUTF8(text) + 1;
    const bytes = Module._malloc(length);
    stringToUTF8(text, bytes, length);
    ffGame.text(bytes);
    Module._free(bytes);
  };
  typing.addEventListener("input", () => {
    if (typing.value)
      page.feedText(typing.value);
    typing.value = "";
  });
  page.showKeyboard = (isShown) => {
    if (isShown && document.activeElement !== typing)
      typing.focus({ preventScroll: true });
    else if (!isShown && document.activeElement === typing)
      typing.blur();
  };

  // ---- The page's visibility: hidden pauses the game, which saves; shown resumes it. Closing saves too.

  document.addEventListener("visibilitychange", () => {
    if (page.isRunning)
      ffGame.setHidden(document.hidden ? 1 : 0);
  });
  window.addEventListener("pagehide", () => {
    if (page.isRunning)
      ffGame.setHidden(1);
  });

  // ---- A browser that can't run the game says so, in the player's language where the game has it.

  /// The code of the game's language nearest the browser's: its own, or one of the same language elsewhere.
  page.languageFor = (wanted) => {
    const known = Object.keys(ffContract.cannotDraw);
    for (const tag of wanted) {
      const code = String(tag).toLowerCase();
      const same = known.find((each) => each.toLowerCase() === code);
      if (same)
        return same;
      if (code.startsWith("zh"))
        return /^zh-(tw|hk|mo|hant)/.test(code) ? "zh-TW" : "zh-CN";
      const language = known.find((each) => each === code.split("-")[0]);
      if (language)
        return language;
    }
    return "en";
  };

  page.showCannotDraw = () => {
    const code =
      page.languageFor(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language]);
    const problem = document.getElementById("problem");
    problem.replaceChildren(...ffContract.cannotDraw[code].map((sentence) => {
      const line = document.createElement("p");
      line.textContent = sentence;
      return line;
    }));
    problem.lang = code;
    problem.dir = code === "ar" ? "rtl" : "ltr";
    problem.style.display = "flex";
    canvas.style.display = "none";
  };

  // With "noopener" the browser answers null even when it opens the page, so only a thrown error tells.
  /// A text handed to the game: a copy in its memory, which the game frees.
  page.newText = (text) => {
    const length = lengthBytesUTF8(text) + 1;
    const bytes = _malloc(length);
    stringToUTF8(text, bytes, length);
    return bytes;
  };

  page.openLink = (url) => {
    try {
      window.open(UTF8ToString(url), "_blank", "noopener");
      return 1;
    } catch (error) {
      return 0;
    }
  };

  // ---- The rest of the game's calls.

  /// The address's query parameter `name`, or "".
  page.parameter = (name) => page.newText(new URLSearchParams(location.search).get(UTF8ToString(name)) || "");
  /// The server that all players share, when it is what served the page; "" otherwise.
  page.backendAddress = () => page.newText(backend);
  page.setRunning = (isRunning) => { page.isRunning = isRunning !== 0; };
  /// For scripts that wait for the game: its first whole frame is on the canvas.
  page.markShown = () => { window.ffReady = true; };
  page.flushSaves = () => ffStorage.flush();

  return page;
})();
