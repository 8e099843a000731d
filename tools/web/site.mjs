// Serves the built page from this machine, as `make web` does, on a port of its own.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));

/// The page's folder: FF_SITE, or the web build's.
export const siteFolder = resolve(process.env.FF_SITE ?? join(here, "../../build/web/site"));

/// What the game and the page agree on (the keys, the saves' store), as the build wrote it beside the page.
export async function pageContract(folder = siteFolder) {
  return (await import(pathToFileURL(join(folder, "contract.mjs")).href)).default;
}

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ttf": "font/ttf",
  ".opus": "audio/ogg",
  ".mjs": "text/javascript; charset=utf-8",
};

/// Starts a server of the folder on a free port, or on the first free one from `firstPort`. Each request is counted
/// in `served`, `offline` makes every request fail as if the network were gone, and `hold(path)` keeps the answers for
/// a path back, as a slow network would, until the function that it returns is called.
const kHealthPath = "/health";

export async function serve(folder = siteFolder, firstPort = 0) {
  if (!existsSync(join(folder, "index.html")))
    throw new Error(`no page in ${folder}: build the web preset first`);
  const held = new Map();
  const site = { served: [], offline: false };
  site.hold = (path) => {
    let release;
    held.set(path, new Promise((done) => { release = done; }));
    return () => {
      held.delete(path);
      release();
    };
  };
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    site.served.push(path);
    if (held.has(path))
      await held.get(path);
    if (site.offline)
      return request.socket.destroy();
    // The page asks whether its server is also the game's backend: this one is not.
    if (path === kHealthPath) {
      response.writeHead(204).end();
      return;
    }
    const file = normalize(join(folder, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(folder + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": kTypes[extname(file)] ?? "application/octet-stream",
                                "Cache-Control": "no-cache" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  for (let port = firstPort; ; ++port) {
    if (port >= firstPort + 50)
      throw new Error("no free port for the page");
    const isListening = await new Promise((done) => {
      server.once("error", () => done(false));
      server.listen(port, "127.0.0.1", () => done(true));
    });
    if (isListening) {
      site.url = `http://localhost:${server.address().port}/`;
      site.close = () => new Promise((done) => { server.closeAllConnections(); server.close(done); });
      return site;
    }
    if (port === 0)
      throw new Error("no free port for the page");
  }
}
