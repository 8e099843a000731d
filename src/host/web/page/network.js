// The game's requests, on the browser's fetch. Each answer goes to the game as soon as it has come whole; the game
// keeps it for its next frame. A request that takes longer than its limit is called off.
// The game calls those of its functions that the contract names (`ffContract.pageObjects`).
/* global Module, ffGame, HEAPU8, lengthBytesUTF8, stringToUTF8 */

var ffNetwork = (() => {
  // The browser refuses a request that outlives the page with a larger body.
  const kLargestKeepalive = 65536;

  function copyText(text) {
    const length = lengthBytesUTF8(text) + 1;
    const bytes = Module._malloc(length);
    stringToUTF8(text, bytes, length);
    return bytes;
  }

  function deliver(client, request, status, bytes, error, retryAfter) {
    const body = Module._malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, body);
    const errorText = copyText(error), retryAfterText = copyText(retryAfter);
    ffGame.httpDone(client, request, status, body, bytes.length, errorText, retryAfterText);
    Module._free(body);
    Module._free(errorText);
    Module._free(retryAfterText);
  }

  return {
    // `headerLines` holds a "name:value" line for each header.
    send(client, request, method, url, headerLines, body, timeoutMs, keepalive) {
      const headers = new Headers();
      for (const line of headerLines.split("\n")) {
        const colon = line.indexOf(":");
        if (colon > 0)
          headers.append(line.substring(0, colon), line.substring(colon + 1));
      }
      const controller = new AbortController();
      let hasTimedOut = false;
      const timer = setTimeout(() => {
        hasTimedOut = true;
        controller.abort();
      }, timeoutMs);
      const options = {
        method,
        headers,
        signal: controller.signal,
        credentials: "omit",
        cache: "no-store",
        redirect: "error",
        keepalive: keepalive && body.length <= kLargestKeepalive
      };
      if (method !== "GET")
        options.body = body;
      let started;
      try {
        started = fetch(url, options);
      } catch (error) {
        started = Promise.reject(error);
      }
      started.then((response) => response.arrayBuffer().then((buffer) => [response, buffer]))
        .then(
          ([response, buffer]) => {
            clearTimeout(timer);
            deliver(client, request, response.status, new Uint8Array(buffer), "",
                    response.headers.get("Retry-After") ?? "");
          },
          (error) => {
            clearTimeout(timer);
            const why = hasTimedOut ? `no answer within ${timeoutMs} ms` : String((error && error.message) || error);
            deliver(client, request, 0, new Uint8Array(0), why, "");
          });
    },
  };
})();
