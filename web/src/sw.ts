// The service worker: keeps every file of the page after the first visit,
// so the game starts and plays with the network off. The build writes the
// list of files and its version into the two constants below.
const kVersion: string = "__VERSION__";
const kFiles: string[] = JSON.parse('__FILES__');

const worker = self as unknown as ServiceWorkerGlobalScope;
const kCache = `zeilade-${kVersion}`;

worker.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => worker.skipWaiting()),
  );
});

worker.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("zeilade-") && n !== kCache).map((n) => caches.delete(n))))
      .then(() => worker.clients.claim()),
  );
});

worker.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    caches.open(kCache).then(async (cache) => {
      // A page address with a fragment or a query is still the page.
      const key = request.mode === "navigate" ? "./" : request;
      const kept = await cache.match(key, { ignoreSearch: true });
      return kept ?? fetch(request);
    }),
  );
});
