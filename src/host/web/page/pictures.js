// The game's vector pictures, parsed and rasterised by the browser. A picture is decoded once, in the background;
// after that it is drawn at any size at once.
/* global ffPage */

var ffPictures = (() => {
  const kLoading = 0, kReady = 1, kBroken = 2;
  const pictures = new Map(); // name -> {state, image}
  const painter = new OffscreenCanvas(64, 64).getContext("2d", { willReadFrequently: true });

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
    // Premultiplied, into `pixels`.
    paint(name, width, height, pixels) {
      const canvas = painter.canvas;
      if (canvas.width < width || canvas.height < height) {
        canvas.width = Math.max(canvas.width, width);
        canvas.height = Math.max(canvas.height, height);
      }
      painter.clearRect(0, 0, width, height);
      painter.drawImage(pictures.get(name).image, 0, 0, width, height);
      ffPage.copyPremultiplied(painter, width, height, pixels);
    },
  };
})();
