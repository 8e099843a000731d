// Compresses the page's files with brotli once, as the build ends, so that a server sends FILE.br to a browser that
// takes it without compressing anything itself. A copy is made again only when its file is newer, and none is kept
// for a file that it would not make smaller (pictures and sounds are compressed already).
//
//   node tools/build-steps/precompress.mjs FOLDER
import {readFileSync, readdirSync, rmSync, statSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {brotliCompressSync, constants} from "node:zlib";

/// Compressed already, or not worth it.
const kSkipped = [".br", ".gz", ".png", ".opus"];

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path) : entry.isFile() ? [path] : [];
  });
}

for (const path of filesUnder(process.argv[2])) {
  if (kSkipped.some((ending) => path.endsWith(ending)))
    continue;
  const copy = `${path}.br`;
  const made = statSync(copy, { throwIfNoEntry: false });
  if (made && made.mtimeMs >= statSync(path).mtimeMs)
    continue;
  const bytes = readFileSync(path);
  const compressed = brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length
    },
  });
  if (compressed.length < bytes.length)
    writeFileSync(copy, compressed);
  else
    rmSync(copy, { force: true });
}
