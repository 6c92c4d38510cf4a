// Keeps the site in the browser's cache, so that once visited it opens and works offline. The
// build names the cache after the site's content: a new build fills a new cache and, once
// active, drops the old ones.
const cacheName = 'grabsuche-@VERSION@';
const files = ['./', 'index.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((name) => name !== cacheName)
                                                          .map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

// From the cache first; what it lacks from the network.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') {
        return;
    }
    event.respondWith(caches.open(cacheName)
                          .then((cache) => cache.match(event.request, {ignoreSearch: true}))
                          .then((cached) => cached ?? fetch(event.request)));
});
