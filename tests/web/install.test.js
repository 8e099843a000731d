// The page as an app: a phone can install it, and once opened it opens and plays with no network.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {serveSite} from "../../tools/drivers/web/backend.mjs";
import {ask, forget, launch, newProfile, open, reload} from "../../tools/drivers/web/phone.mjs";

/// Of 255, on average over every channel of every pixel.
const kMostIconDifference = 3;

let site, profile, browser, phone;
before(async () => {
  site = await serveSite();
  profile = await newProfile();
  browser = await launch(profile);
  phone = await open(browser, site.url);
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
});
after(async () => {
  await forget(profile);
  await site.close();
});

describe("installing", { timeout: 600_000 }, () => {
  it("finds nothing that keeps the page from being installed, and the game's own icon", async () => {
    const { errors, url } = await phone.cdp.send("Page.getAppManifest");
    assert.deepEqual(errors, []);
    assert.equal(url, new URL("manifest.webmanifest", site.url).href);
    const { installabilityErrors } = await phone.cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    // Each picture of the manifest is the game's icon at its size: drawn beside the icon itself, each channel of each
    // pixel differs by so much on average, edges drawn another way and fewer colours included.
    const icons = await phone.page.evaluate(async () => {
      const drawn = async (source, side) => {
        const image = new Image();
        image.src = source;
        await image.decode();
        const context = new OffscreenCanvas(side, side).getContext("2d");
        context.drawImage(image, 0, 0, side, side);
        return {
          size: `${image.naturalWidth}x${image.naturalHeight}`,
          pixels: context.getImageData(0, 0, side, side).data
        };
      };
      const { icons } = await (await fetch("manifest.webmanifest")).json();
      return Promise.all(icons.filter(({ type }) => type === "image/png").map(async ({ src, sizes }) => {
        const side = Number(sizes.split("x")[0]);
        const [picture, icon] = await Promise.all([drawn(src, side), drawn("icon.svg", side)]);
        let difference = 0;
        picture.pixels.forEach((value, at) => { difference += Math.abs(value - icon.pixels[at]); });
        return { src, sizes, size: picture.size, difference: difference / picture.pixels.length };
      }));
    });
    assert.deepEqual(icons.map(({ src, size }) => [src, size]),
                     [["icon-192.png", "192x192"], ["icon-512.png", "512x512"]]);
    for (const { src, difference } of icons)
      assert.ok(difference < kMostIconDifference, `${src} differs by ${difference.toFixed(2)} a channel`);
  });

  it("opens and plays with no network once it has been opened", async () => {
    await phone.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // No network: the server is gone.
    await site.close();
    const asked = phone.problems.length;
    await reload(phone);
    await ask(phone, "skip-tutorial");
    await ask(phone, "boot");
    await ask(phone, "wait 2");
    assert.ok((await ask(phone, "ui")).controls.some(({ path }) => path.endsWith("BottomBar/Restock")));
    // The worker and the question whether the server is a backend go to the network, which answers nothing.
    const missing = phone.problems.slice(asked).filter((problem) => problem.startsWith("request: ") &&
                                                                    !/\/(service-worker\.js|health) /.test(problem));
    assert.deepEqual(missing, [], "every file came from the browser's cache");
    assert.equal((await ask(phone, "stats")).faults, 0);
  });
});
