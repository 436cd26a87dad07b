// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the site, so that once loaded it reloads and plays with
// no network. The build writes the version (a digest of the files) and the list.
"use strict";

const version = "tolvane-@VERSION@";
const files = [@FILES@];

self.addEventListener("install", function (event) {
  // From the server, never from the browser's cache, which may hold the last build's files.
  const fresh = files.map((file) => new Request(file, { cache: "reload" }));
  // A new build replaces the old at once: the page loads all its files at its start.
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith("tolvane-") && name !== version)
      .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

// The kept copy first, the network for what was never kept. The folder is the
// page, which not every server says by itself.
self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  const folder = event.request.mode === "navigate" && new URL(event.request.url).pathname.endsWith("/");
  event.respondWith(caches.open(version)
    .then((cache) => cache.match(folder ? "index.html" : event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
