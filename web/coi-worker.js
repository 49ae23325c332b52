// Cross-origin isolation for hosts that cannot send headers (GitHub Pages
// and other static hosts). The page's interpreter shares its memory with
// the page, which browsers allow only to a cross-origin isolated page: one
// served with "Cross-Origin-Opener-Policy: same-origin" and
// "Cross-Origin-Embedder-Policy: require-corp".
//
// This one file has two roles. Loaded by the page (a <script> in its head),
// it does nothing when the page is isolated already (the server sent the
// headers); otherwise it registers itself as the page's service worker and
// reloads the page once, so that the worker serves it. As the service worker
// it answers every request of the page from the network as usual, adding the
// two headers (and "Cross-Origin-Resource-Policy: cross-origin", which
// lets the page keep what it loads from its own host).
'use strict';

if (typeof window === 'undefined') {
  self.addEventListener('install', () => self.skipWaiting());
  self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));
  self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.cache === 'only-if-cached' && request.mode !== 'same-origin') return;
    event.respondWith(fetch(request).then((response) => {
      if (response.status === 0) return response;  // opaque: nothing to add to
      const headers = new Headers(response.headers);
      headers.set('Cross-Origin-Opener-Policy', 'same-origin');
      headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
      headers.set('Cross-Origin-Resource-Policy', 'cross-origin');
      return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
    }));
  });
} else if (!window.crossOriginIsolated && window.isSecureContext && 'serviceWorker' in navigator) {
  const tried = 'morva-coi-reloaded';
  navigator.serviceWorker.register(document.currentScript.src).then((registration) => {
    if (sessionStorage.getItem(tried)) return;  // one reload only: no loop if it cannot work
    sessionStorage.setItem(tried, '1');
    if (registration.active && !navigator.serviceWorker.controller) location.reload();
    else if (!registration.active) navigator.serviceWorker.ready.then(() => location.reload());
  });
}
