// The page's side of the web host: the canvas and its size, fingers and keys, the page's visibility, and the text and
// pictures that the browser draws for the game (the data folder is storage.js's). The game's side calls it through
// the functions of src/host/web/Page.cpp, and it calls the game through the functions that the host exports.
/* global Module, addRunDependency, removeRunDependency, HEAPU8, HEAPF32, UTF8ToString */

var ffPage = (() => {
  const kBackKey = 0, kLeftKey = 1, kRightKey = 2, kUpKey = 3, kDownKey = 4, kSpaceKey = 5;
  const keys = { Escape: kBackKey, ArrowLeft: kLeftKey, ArrowRight: kRightKey, ArrowUp: kUpKey, ArrowDown: kDownKey,
                 " ": kSpaceKey };
  const canvas = document.getElementById("canvas");
  const typing = document.getElementById("typing");
  const page = { isPlaytest: new URLSearchParams(location.search).has("playtest"), isRunning: false };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    addRunDependency("fonts");
    document.fonts.load("bold 64px Quicksand").finally(() => removeRunDependency("fonts"));
  });

  // ---- Pictures and labels drawn by the browser reach the game as premultiplied RGBA, as the renderer blends them.

  page.copyPremultiplied = (painter, width, height, pixels) => {
    const data = painter.getImageData(0, 0, width, height).data;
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

  page.fitCanvas = (sizes) => {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    HEAPF32[sizes >> 2] = width;
    HEAPF32[(sizes >> 2) + 1] = height;
    HEAPF32[(sizes >> 2) + 2] = width / Math.max(1, canvas.clientWidth);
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
    Module._ff_web_pointer(kind, event.pointerId, event.pointerType === "mouse" ? 1 : 0, x, y, pressure);
  }
  let hasSound = false;
  function startSound() {
    // Browsers let a page make sound only after the player has touched it.
    if (hasSound || typeof AL === "undefined" || !AL.currentCtx)
      return;
    AL.currentCtx.audioCtx.resume().then(() => { hasSound = true; }, () => {});
  }
  canvas.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    startSound();
    if (event.pointerType === "mouse" && event.button !== 0)
      return;
    canvas.setPointerCapture(event.pointerId);
    feedPointer(0, event);
  });
  canvas.addEventListener("pointermove", (event) => {
    for (const each of event.getCoalescedEvents ? event.getCoalescedEvents() : [event])
      feedPointer(1, each.pointerId === undefined ? event : each);
  });
  for (const name of ["pointerup", "pointercancel"])
    canvas.addEventListener(name, (event) => feedPointer(2, event));
  canvas.addEventListener("wheel", (event) => {
    event.preventDefault();
    if (page.isRunning)
      Module._ff_web_wheel(event.deltaMode === 0 ? event.deltaY / 100 : event.deltaY);
  }, { passive: false });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  for (const name of ["gesturestart", "dblclick"])
    document.addEventListener(name, (event) => event.preventDefault());

  function feedKey(event, isDown) {
    const key = keys[event.key];
    if (key === undefined || !page.isRunning || (key === kSpaceKey && document.activeElement === typing))
      return false;
    if (!event.repeat || !isDown)
      Module._ff_web_key(key, isDown ? 1 : 0);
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
      Module._ff_web_key(kBackKey, 1);
      Module._ff_web_key(kBackKey, 0);
    }
  });

  // ---- The keyboard: a hidden field, focused while the game asks for text, so that a phone shows its keyboard.

  page.feedText = (text) => {
    const length = lengthBytesUTF8(text) + 1;
    const bytes = Module._malloc(length);
    stringToUTF8(text, bytes, length);
    Module._ff_web_text(bytes);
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
      Module._ff_web_set_hidden(document.hidden ? 1 : 0);
  });
  window.addEventListener("pagehide", () => {
    if (page.isRunning)
      Module._ff_web_set_hidden(1);
  });

  // With "noopener" the browser answers null even when it opens the page, so only a thrown error tells.
  page.openLink = (url) => {
    try {
      window.open(url, "_blank", "noopener");
      return true;
    } catch (error) {
      return false;
    }
  };

  // Opened with "?playtest", the page answers playtest's commands: a line in, a line of JSON out.
  if (page.isPlaytest)
    window.playtest = (line) => Module.ccall("ff_web_playtest", "string", ["string"], [String(line)]);

  return page;
})();
