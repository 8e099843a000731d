// foil-server and a desktop game on this machine. The server serves the page, as `make web` does, for the browser
// tests, the tools and the benchmarks; with a store, a page opened from it plays on the same backend as a desktop,
// for the tests that play one account on several devices.
import {spawn, execFileSync} from "node:child_process";
import {existsSync} from "node:fs";
import {createInterface} from "node:readline";
import {join, resolve} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));
/// The desktop build's programs: FF_BIN, or the release build's.
const binFolder = resolve(process.env.FF_BIN ?? join(here, "../../../build/release/bin"));
/// The playtest page's folder, which the scripts that drive the page open: FF_SITE, or the web build's.
export const siteFolder = resolve(process.env.FF_SITE ?? join(here, "../../../build/web/playtest"));
/// The page that players get, which the web build makes beside the playtest page.
export const shippedSiteFolder = resolve(join(here, "../../../build/web/site"));

/// What the game and the page agree on (the keys, the saves' store), as the build wrote it beside the page.
export async function pageContract(folder = siteFolder) {
  return (await import(pathToFileURL(join(folder, "contract.mjs")).href)).default;
}
const kStartSeconds = 30;
/// How long a program has to end when asked before it is killed.
const kEndSeconds = 30;

// What is started here ends with the file that started it, however that ends.
const running = new Set();
process.once("exit", () => running.forEach((child) => child.kill("SIGKILL")));
function started(child) {
  running.add(child);
  child.once("exit", () => running.delete(child));
  return child;
}

/// Asks the program to end with `signal`, kills it if it is still there after `kEndSeconds`, and waits for its end.
function end(child, signal) {
  if (child.exitCode !== null || child.signalCode !== null)
    return Promise.resolve();
  return new Promise((done) => {
    const timer = setTimeout(() => child.kill("SIGKILL"), kEndSeconds * 1000);
    child.once("exit", () => {
      clearTimeout(timer);
      done();
    });
    child.kill(signal);
  });
}

/// Starts foil-server on a free port of 127.0.0.1, on a SQLite store at `store` (or on none, serving only the page),
/// serving the page's folder. `admin(...words)` runs one of its support tools on the same store; `close()` stops it.
/// `onAnswer(listener)` hears each answer that it logs, as its path, status and the bytes that went out.
export async function startServer(store, folder = siteFolder) {
  if (!existsSync(join(folder, "index.html")))
    throw new Error(`no page in ${folder}: build the web preset first`);
  const server = started(spawn(join(binFolder, "foil-server"),
                               [
                                 "--store", store === null ? "none" : `sqlite:${store}`, "--site", folder, "--address",
                                 "127.0.0.1", "--port", "0", "--address-rate", "0", "--ticket-rate", "0"
                               ],
                               { stdio: ["ignore", "pipe", "pipe"] }));
  const log = [];
  const listeners = [];
  server.stderr.on("data", (bytes) => log.push(String(bytes)));
  // A line for each answer: the client's address, the method and path, the status and the bytes sent.
  createInterface({ input: server.stderr }).on("line", (line) => {
    const answer = /^\S+ [A-Z]+ (\S+) (\d+) (\d+)$/.exec(line);
    if (answer)
      listeners.forEach((listener) => listener(answer[1], Number(answer[2]), Number(answer[3])));
  });
  const port = await new Promise((done, fail) => {
    const timer =
      setTimeout(() => fail(new Error(`foil-server did not start:\n${log.join("")}`)), kStartSeconds * 1000);
    createInterface({ input: server.stdout }).on("line", (line) => {
      const match = /^Listening on port (\d+)/.exec(line);
      if (match) {
        clearTimeout(timer);
        done(Number(match[1]));
      }
    });
    server.once("exit", (code) => fail(new Error(`foil-server ended with ${code}:\n${log.join("")}`)));
  });
  return {
    url: `http://127.0.0.1:${port}/`,
    address: `http://127.0.0.1:${port}`,
    log,
    onAnswer: (listener) => listeners.push(listener),
    admin: (...words) => execFileSync(join(binFolder, "foil-server"), ["--store", `sqlite:${store}`, "admin", ...words],
                                      { encoding: "utf8" }),
    close: () => end(server, "SIGTERM"),
  };
}

/// The page's folder served as `make web` serves it: by foil-server with no store, so that the page plays on the
/// backend in its own storage.
export function serveSite(folder = siteFolder) {
  return startServer(null, folder);
}

/// The desktop game under playtest, with `options` of its command line. `ask(line)` sends one command and resolves
/// to its answer, throwing on a refusal; `quit()` quits as the player would and waits for the end.
export function startDesktop(options) {
  const game = started(spawn(join(binFolder, "playtest"), options, { stdio: ["pipe", "pipe", "pipe"] }));
  const log = [];
  game.stderr.on("data", (bytes) => log.push(String(bytes)));
  // A game that has ended answers nothing more: what waits for it, and what is asked of it later, fails at once.
  let end = null;
  const waiting = [];
  createInterface({ input: game.stdout }).on("line", (line) => waiting.shift()?.done(line));
  game.stdin.on("error", () => {});
  const ended = new Promise((done) => game.once("exit", (code, signal) => {
    end = `playtest ended (${signal ?? code})`;
    for (const { fail } of waiting.splice(0))
      fail(new Error(`${end}\n${log.join("")}`));
    done(code);
  }));
  return {
    log,
    ask: (line) => new Promise((done, fail) => {
      if (end)
        return fail(new Error(`${line}: ${end}`));
      waiting.push({
        done: (text) => {
          const answer = JSON.parse(text);
          if (answer.ok)
            done(answer);
          else
            fail(new Error(`${line}: ${answer.error}\n${log.join("")}`));
        },
        fail,
      });
      game.stdin.write(line + "\n");
    }),
    quit: async () => {
      game.stdin.end("quit\n");
      return ended;
    },
    kill: () => {
      game.kill("SIGKILL");
      return ended;
    },
  };
}
