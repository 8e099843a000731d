// The page as an app: a phone can install it, and once opened it opens and plays with no network.
import {after, before, describe, it} from "node:test";
import assert from "node:assert/strict";
import {serveSite} from "../../tools/drivers/web/backend.mjs";
import {ask, forget, launch, newProfile, open, reload} from "../../tools/drivers/web/phone.mjs";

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
    const icon = await phone.page.evaluate(async () => {
      const image = new Image();
      image.src = "icon-512.png";
      await image.decode();
      return [image.naturalWidth, image.naturalHeight];
    });
    assert.deepEqual(icon, [512, 512]);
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
