// The game's vector pictures, parsed and rasterised by the browser. A picture is decoded once, in the background;
// after that it is drawn at any size at once.
/* global HEAPU8 */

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
    },
  };
})();
