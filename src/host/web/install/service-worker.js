// Keeps the whole game in the browser's cache, so that it opens and plays with no network. The build writes the
// files' fingerprint into the cache's name: a new build installs beside the old one, and takes over once it is whole.
/* eslint-env serviceworker */

const kCache = "foil-and-fame-@FINGERPRINT@";
// The build puts the list in place of the placeholder, which the formatter would split.
// clang-format off
const kFiles = [@FILES@];
// clang-format on

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("foil-and-fame-") && name !== kCache)
                                     .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The game's own files come from the cache, whatever their address's query ("?lang=de"); anything else, from the
// network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(caches.open(kCache)
                      .then((cache) => cache.match(request, { ignoreSearch: true }))
                      .then((cached) => cached ?? fetch(request)));
});
