// The game's vector pictures, parsed and rasterised by the browser. A picture is decoded once, in the background;
// after that it is drawn at any size at once.
// The game calls those of its functions that the contract names (`ffContract.pageObjects`).
/* global ffPage */

var ffPictures = (() => {
  const kLoading = 0, kReady = 1, kBroken = 2;
  const pictures = new Map(); // name -> {state, image}

  return {
    // 0 while it loads, 1 when ready, 2 if it can't be drawn.
    state(name) {
      const picture = pictures.get(name);
      return picture ? picture.state : -1;
    },
    load(name, text) {
      const picture = { state: kLoading, image: new Image() };
      pictures.set(name, picture);
      const url = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
      picture.image.onload = () => {
        picture.image.decode().catch(() => {}).finally(() => {
          picture.state = kReady;
          URL.revokeObjectURL(url);
        });
      };
      picture.image.onerror = () => {
        picture.state = kBroken;
        URL.revokeObjectURL(url);
      };
      picture.image.src = url;
    },
    // Onto the page's painter, for `ffPage.copyPainted`.
    draw(name, width, height) {
      ffPage.painter(width, height).drawImage(pictures.get(name).image, 0, 0, width, height);
    },
    // Premultiplied, into `pixels`.
    paint(name, width, height, pixels) {
      ffPage.reader(width, height).drawImage(pictures.get(name).image, 0, 0, width, height);
      ffPage.readPremultiplied(width, height, pixels);
    },
  };
})();
