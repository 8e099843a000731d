// The page on a phone: it opens cleanly and sharp, and the shop outlives a hidden page, a reload and the browser.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {pageContract, serveSite, shippedSiteFolder, siteFolder} from "../../tools/drivers/web/backend.mjs";
import {
  ask,
  close,
  forget,
  frames,
  holdBack,
  kill,
  kPhone,
  launch,
  newProfile,
  open,
  quit,
  reload,
  setHidden,
  until,
  untilSaved
} from "../../tools/drivers/web/phone.mjs";

let site;
before(async () => { site = await serveSite(); });
after(() => site.close());

/// The shop kept in this profile, in a new browser, after the playtest command `first` if one is given. `prepare`
/// readies the browser before the page opens.
async function openShop(profile, first, prepare = async () => {}) {
  const browser = await launch(profile);
  await prepare(browser);
  const phone = await open(browser, site.url);
  if (first)
    await ask(phone, first);
  await ask(phone, "boot");
  return { profile, browser, phone };
}

/// A new shop in a new browser, whose profile is forgotten after the test; past the tutorial unless `first` says.
async function newShop(test, first = "skip-tutorial", prepare = undefined) {
  const profile = await newProfile();
  test.after(() => forget(profile));
  return openShop(profile, first, prepare);
}

/// Runs `checks`, then sees that the page reported nothing wrong. The browser is closed either way.
async function lastLook(shop, checks) {
  try {
    await checks();
    assert.deepEqual(shop.phone.problems, []);
  } finally {
    await close(shop.browser);
  }
}

/// The canvas's pixels and its size on the page, and whether the page scrolls.
function canvasOf(phone) {
  return phone.page.evaluate(() => {
    const { width, height, clientWidth, clientHeight } = document.getElementById("canvas");
    return { width, height, clientWidth, clientHeight, scrolls: document.scrollingElement.scrollHeight > innerHeight };
  });
}

/// Whether the game has laid the shop's bar out along the bottom of `screen`, the size that it was given.
async function isBarAlongTheBottom(phone, screen) {
  const { controls } = await ask(phone, "ui");
  const bar = controls.find(({ path }) => path.endsWith("BottomBar/Restock"));
  return bar !== undefined && bar.at[1] > screen.height / 2 && bar.at[1] < screen.height;
}

const kName = "Web Foil Corner";
const kPacks = 4321;
/// Each with a change of its own, so that a change lost once can't be made up by the one before.
const kRounds = 3;

/// The languages a browser asks for, and the game's language that the page then speaks.
const kLanguages = [
  [["de-AT", "en"], "de"],
  [["pt-BR"], "pt"],
  [["zh-HK"], "zh-TW"],
  [["zh"], "zh-CN"],
  [["ar-EG"], "ar"],
  [["sw", "ja-JP"], "ja"],
  [["sw"], "en"],
];

describe("the page", { timeout: 600_000 }, () => {
  it("ships to players without playtest's commands, and opens on the game's first frame all the same", async (test) => {
    // A command's name, which only playtest's game holds.
    const holdsPlaytest = (folder) => ["foil-and-fame.js", "foil-and-fame.wasm"]
                                        .map((name) => readFileSync(join(folder, name)).includes("skip-tutorial"))
                                        .includes(true);
    assert.ok(holdsPlaytest(siteFolder), "the playtest page's game answers commands");
    assert.ok(!holdsPlaytest(shippedSiteFolder), "the players' page carries no playtest");

    const shipped = await serveSite(shippedSiteFolder);
    test.after(() => shipped.close());
    const profile = await newProfile();
    test.after(() => forget(profile));
    const browser = await launch(profile);
    try {
      const phone = await open(browser, shipped.url, undefined, { playtest: false });
      await phone.page.waitForFunction(() => window.ffReady === true, { timeout: 120_000, polling: 200 });
      assert.deepEqual(await phone.page.evaluate(() => [typeof window.playtest, typeof Module._ff_web_playtest]),
                       ["undefined", "undefined"]);
      assert.deepEqual(phone.problems, []);
    } finally {
      await close(browser);
    }
  });

  it("says what is missing and what to try, in the player's language, in a browser that can't draw", async (test) => {
    const profile = await newProfile();
    test.after(() => forget(profile));
    const browser = await launch(profile, ["--disable-webgl", "--disable-3d-apis"]);
    const { cannotDraw } = await pageContract();
    try {
      for (const [asked, code] of kLanguages) {
        const page = await browser.newPage();
        const errors = [];
        page.on("pageerror", (error) => errors.push(error.message));
        await page.evaluateOnNewDocument((languages) => {
          Object.defineProperty(navigator, "languages", { get: () => languages });
          Object.defineProperty(navigator, "language", { get: () => languages[0] });
        }, asked);
        await page.goto(site.url, { waitUntil: "load" });
        await page.waitForFunction(() => getComputedStyle(document.getElementById("problem")).display === "flex",
                                   { timeout: 60_000 });
        const shown = await page.evaluate(() => {
          const problem = document.getElementById("problem");
          return {
            lines: [...problem.children].map((line) => line.textContent),
            lang: problem.lang,
            dir: problem.dir,
            canvas: getComputedStyle(document.getElementById("canvas")).display
          };
        });
        assert.deepEqual(shown,
                         { lines: cannotDraw[code], lang: code, dir: code === "ar" ? "rtl" : "ltr", canvas: "none" },
                         asked.join(", "));
        assert.deepEqual(errors, []);
        await page.close();
      }
      assert.notDeepEqual(cannotDraw.de, cannotDraw.en, "the catalogues' words, not English's");
      assert.ok(cannotDraw.en[0].includes("WebGL 2"));
    } finally {
      await close(browser);
    }
  });

  it("stops before the game runs, and says what is missing, when the page's script lacks a call of the game's",
     async (test) => {
       const profile = await newProfile();
       test.after(() => forget(profile));
       const browser = await launch(profile);
       const { pageCalls, pageObjects } = await pageContract();
       // The last call of each of the page's objects that the game calls, and what the page says without it.
       const lacking = [
         ["ffPage", pageCalls.at(-1), pageCalls.at(-1)],
         ...Object.entries(pageObjects).map(([object, calls]) => [object, calls.at(-1), `${object}.${calls.at(-1)}`]),
       ];
       try {
         for (const [object, call, name] of lacking) {
           const page = await browser.newPage();
           const errors = [];
           const stopped = new Promise((resolve) => page.on("pageerror", (error) => {
             errors.push(error.message);
             resolve();
           }));
           // The object comes without the call, as the page's script makes it.
           await page.evaluateOnNewDocument((object, call) => {
             let made;
             Object.defineProperty(window, object, {
               configurable: true,
               get: () => made,
               set: (value) => {
                 delete value[call];
                 made = value;
               }
             });
           }, object, call);
           await page.goto(site.url, { waitUntil: "load" });
           // The page stops, or else the game comes to its first frame.
           const ran = page.waitForFunction(() => window.ffReady === true, { timeout: 0, polling: 200 });
           ran.catch(() => {});
           await Promise.race([stopped, ran]);
           assert.deepEqual(errors, [`the page's script has no ${name} for the game`]);
           assert.equal(await page.evaluate(() => Module.calledRun), undefined, `the game ran without ${name}`);
           await page.close();
         }
       } finally {
         await close(browser);
       }
     });

  it("shows the shop before the music has come, and plays the sounds once the browser has decoded them", async (
                                                                                                           test) => {
    let release;
    const shop = await newShop(test, "skip-tutorial",
                               async (browser) => { release = await holdBack(browser, "/sounds/SFX/BGM_Shop.opus"); });
    test.after(release);
    await lastLook(shop, async () => {
      // What the voices play, and what the browser has decoded so far.
      const sounds = () =>
        shop.phone.page.evaluate(() => ({ playing: ffSounds.playing(), decoded: ffSounds.decoded() }));
      // A key that the game does not take lets the page make sound, as a touch does.
      await shop.phone.page.keyboard.press("q");
      await shop.phone.page.waitForFunction(() => ffSounds.clock().isRunning);
      const { seconds: since } = await shop.phone.page.evaluate(() => ffSounds.clock());
      await ask(shop.phone, "wait 1");
      await frames(shop.phone, 5);
      await shop.phone.page.waitForFunction((from) => ffSounds.clock().seconds > from + 1, {}, since);
      const before = await sounds();
      assert.ok(!before.decoded.includes("SFX/BGM_Shop") && !before.playing.some(({ name }) => name === "SFX/BGM_Shop"),
                `the music was there before it came: ${JSON.stringify(before)}`);
      release();
      // The music, which the shop asked for before it came, starts once it is decoded, as far into it as it would
      // have got, and goes round.
      const music = await (await shop.phone.page.waitForFunction(
                             () => ffSounds.playing().find(({ name }) => name === "SFX/BGM_Shop"), { timeout: 30_000 }))
                      .jsonValue();
      assert.ok(music.seconds > 60 && music.loops, JSON.stringify(music));
      assert.ok(music.from > 1, `the music started ${music.from} s in, though it waited longer`);
      // Hidden, the page's sound holds; shown again, it goes on.
      await setHidden(shop.phone, true);
      await shop.phone.page.waitForFunction(() => !ffSounds.clock().isRunning);
      const { seconds: held } = await shop.phone.page.evaluate(() => ffSounds.clock());
      await setHidden(shop.phone, false);
      await shop.phone.page.waitForFunction((at) => ffSounds.clock().isRunning && ffSounds.clock().seconds > at, {},
                                            held);
      assert.ok(!shop.phone.problems.length, shop.phone.problems.join("\n"));
      // The packed data holds the clips' headers only.
      const { size } =
        await shop.phone.page.evaluate(() => FS.stat("/share/foil-and-fame/generated/SFX/BGM_Shop.clip"));
      assert.equal(size, 12);
    });
  });

  it("puts pictures and glyphs into the atlas premultiplied, with a border round them, and touches nothing else",
     async (test) => {
       const shop = await newShop(test);
       await lastLook(shop, async () => {
         // A 3 × 2 picture: half-transparent red on the left, opaque blue on the right, put at (1, 1) of an 8 × 8
         // texture full of grey. A picture's border repeats its edges; a glyph's margin is clear, and so its border.
         for (const isClear of [false, true]) {
           const texels = await shop.phone.page.evaluate((clear) => {
             const gl = GLctx, side = 8;
             const bound = [gl.getParameter(gl.TEXTURE_BINDING_2D), gl.getParameter(gl.FRAMEBUFFER_BINDING)];
             const texture = gl.createTexture();
             gl.bindTexture(gl.TEXTURE_2D, texture);
             gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, side, side, 0, gl.RGBA, gl.UNSIGNED_BYTE,
                           new Uint8Array(side * side * 4).fill(50));
             const painter = ffPage.painter(3, 2, clear);
             painter.fillStyle = "rgba(255, 0, 0, 0.5)";
             painter.fillRect(0, 0, 1, 2);
             painter.fillStyle = "#00f";
             painter.fillRect(1, 0, 2, 2);
             ffPage.copyPainted(1, 1, 3, 2, clear);
             const framebuffer = gl.createFramebuffer();
             gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
             gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
             const pixels = new Uint8Array(side * side * 4);
             gl.readPixels(0, 0, side, side, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
             gl.bindFramebuffer(gl.FRAMEBUFFER, bound[1]);
             gl.bindTexture(gl.TEXTURE_2D, bound[0]);
             gl.deleteFramebuffer(framebuffer);
             gl.deleteTexture(texture);
             return Array.from({ length: side }, (_, y) => Array.from({ length: side }, (_, x) => {
               const at = (y * side + x) * 4;
               return Array.from(pixels.subarray(at, at + 4));
             }));
           }, isClear);
           const [grey, red, blue, clear] = [[50, 50, 50, 50], [128, 0, 0, 128], [0, 0, 255, 255], [0, 0, 0, 0]];
           // Rows 1 to 4 and columns 1 to 5 hold the bordered picture: red, red, blue, blue, blue.
           const expected = Array.from({ length: 8 }, (_, y) => Array.from({ length: 8 }, (_, x) => {
             if (y < 1 || y > 4 || x < 1 || x > 5)
               return grey;
             if (isClear && (y === 1 || y === 4 || x === 1 || x === 5))
               return clear;
             return x <= 2 ? red : blue;
           }));
           for (let y = 0; y < 8; ++y)
             for (let x = 0; x < 8; ++x)
               for (let channel = 0; channel < 4; ++channel)
                 assert.ok(
                   Math.abs(texels[y][x][channel] - expected[y][x][channel]) <= 1,
                   `${isClear ? "glyph" : "picture"}, texel ${x}, ${y}: ${texels[y][x]}, not ${expected[y][x]}`);
         }
       });
     });

  it("opens on the shop with no error, full screen and sharp, and follows the phone as it turns", async (test) => {
    const shop = await newShop(test);
    await lastLook(shop, async () => {
      const turned = Object.assign({}, kPhone, { width: kPhone.height, height: kPhone.width });
      for (const screen of [kPhone, turned, kPhone]) {
        await shop.phone.page.setViewport(screen);
        const canvas = await until(shop.phone, `the shop at ${screen.width} x ${screen.height}`, async () => {
          const seen = await canvasOf(shop.phone);
          return seen.clientWidth === screen.width && await isBarAlongTheBottom(shop.phone, screen) && seen;
        });
        const expected = {
          width: Math.round(screen.width * screen.deviceScaleFactor),
          height: Math.round(screen.height * screen.deviceScaleFactor),
          clientWidth: screen.width,
          clientHeight: screen.height,
          scrolls: false
        };
        assert.deepEqual(canvas, expected, `at ${screen.width} x ${screen.height}`);
      }
      assert.equal((await ask(shop.phone, "stats")).faults, 0);
    });
  });

  it("saves when hidden, so that a browser killed while it is hidden loses nothing", async (test) => {
    const shop = await newShop(test);
    await ask(shop.phone, `set m_PackOpenCount ${kPacks}`);
    const hiddenAt = await shop.phone.page.evaluate(() => Date.now());
    await setHidden(shop.phone, true);
    await untilSaved(shop.phone, hiddenAt);
    await kill(shop.browser);

    Object.assign(shop, await openShop(shop.profile));
    await lastLook(shop, async () => { assert.equal((await ask(shop.phone, "state")).state.m_PackOpenCount, kPacks); });
  });

  it("shows the same shop after each reload, and each time the browser is closed and opened again", async (test) => {
    const shop = await newShop(test);
    await lastLook(shop, async () => {
      for (let round = 1; round <= kRounds; ++round) {
        const name = `${kName} ${round}`;
        await ask(shop.phone, `set m_PlayerName "${name}"`);
        await reload(shop.phone);
        await ask(shop.phone, "boot");
        assert.equal((await ask(shop.phone, "state")).state.m_PlayerName, name, `after reload ${round}`);

        await ask(shop.phone, `set m_PackOpenCount ${kPacks + round}`);
        await quit(shop.browser);
        Object.assign(shop, await openShop(shop.profile));
        const { state } = await ask(shop.phone, "state");
        assert.deepEqual([state.m_PlayerName, state.m_PackOpenCount], [name, kPacks + round],
                         `after the browser was closed, ${round}`);
      }
    });
  });

  it("reports what the shop earned while the page was hidden, when it is shown again", async (test) => {
    const shop = await newShop(test, "arrange middle");
    await lastLook(shop, async () => {
      // Coins are a mantissa times 1000 to the power of their notation; the report writes them as "$1.8B".
      const coins = async () => {
        const { value, notation } = (await ask(shop.phone, "state")).state.m_CoinValue;
        return value * 1000 ** notation;
      };
      const report = async () =>
        (await ask(shop.phone, "ui")).texts.filter(({ path }) => path.includes("/AwayReport/"));
      const before = await coins();
      await setHidden(shop.phone, true);
      await ask(shop.phone, "away 3600");
      assert.deepEqual(await report(), [], "reported while the page is still hidden");
      await setHidden(shop.phone, false);
      const amount = (text) => {
        const [, mantissa, letter] = /^\$([\d.]+)([KMBT]?)$/.exec(text) ?? assert.fail(`the earnings: ${text}`);
        return Number(mantissa) * 1000 ** ["", "K", "M", "B", "T"].indexOf(letter);
      };
      // An hour's earnings, which the report may count up to.
      const earned = await until(shop.phone, "the report's earnings once the page is shown", async () => {
        const text = (await report()).find(({ path }) => path.endsWith("Earning/Value"))?.text;
        return text && amount(text) > 0 && text;
      });
      const reported = amount(earned);
      // The earnings come to the purse in the frames after the report: all of them, rounded as the report shows them.
      let after;
      await until(shop.phone, "the earnings in the purse", async () => {
        after = await coins();
        return after >= before + reported * 0.95;
      }).catch((error) => assert.fail(`${error.message}: ${before} + ${earned} → ${after}`));
    });
  });
});
