// Keeps the game playable offline: the page's own files are cached when this
// worker is installed, the packs as the page fetches them (it puts them in the
// same cache), and every request of this origin is answered from the cache
// first. Each build has its own cache; a new build's worker removes the old ones.
"use strict";

var VERSION = "@VERSION@";
var CACHE = "fizzlecrate-" + VERSION;
var SHELL = @SHELL@;

self.addEventListener("install", function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      return cache.addAll(SHELL);
    }).then(function () {
      return self.skipWaiting();
    })
  );
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches.keys().then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.indexOf("fizzlecrate-") === 0 && name !== CACHE;
      }).map(function (name) {
        return caches.delete(name);
      }));
    }).then(function () {
      return self.clients.claim();
    })
  );
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      // The page's address carries its options (?manual-frames); the page is the same.
      return cache.match(request, { ignoreSearch: request.mode === "navigate" }).then(function (hit) {
        if (hit) return hit;
        return fetch(request).then(function (response) {
          if (response.ok && response.status === 200) cache.put(request, response.clone());
          return response;
        });
      });
    })
  );
});
