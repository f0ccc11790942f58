// The service worker: every file of the build in a cache named after the build's content, so
// the game opens and plays offline, and a new build replaces the old cache whole.
importScripts("sw-build.js");
const kCache = "touchline-" + self.touchlineBuild;
const kFiles = [
  "./", "index.html", "page.js", "manifest.webmanifest", "icon-192.png", "icon-512.png",
  "touchline.js", "touchline.wasm", "touchline.data",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("touchline-") && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The build's own files from its cache (the address's options aside), anything else from the
// network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
