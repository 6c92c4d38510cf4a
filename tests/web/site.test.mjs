// The installable site that make web writes beside the page, build-web/site/, served by a
// static server on this machine: Chromium deems it installable, and once visited it opens and
// works with the server gone.
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {dirname, extname, join} from 'node:path';
import {describe, test} from 'node:test';

import {PNG} from 'pngjs';

import {inEveryEngine, pagePath, skipIn} from './browser.mjs';
import {assertShownBlackExactly, straightLine} from './drawingArea.mjs';
import {button3, clickOnImage, moveOnImage} from './window.mjs';

const site = join(dirname(pagePath), 'site');
const types = {'.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json'};

// The site's files over HTTP on 127.0.0.1, a folder's address giving its index.html.
async function serveSite() {
    const server = createServer(async (request, response) => {
        const path = new URL(request.url, 'http://127.0.0.1').pathname.replace(/\/$/, '/index.html');
        try {
            const body = await readFile(join(site, ...path.split('/').filter((p) => p !== '..')));
            response.writeHead(200, {'Content-Type': types[extname(path)] ?? 'application/octet-stream'});
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        async stop() {
            server.closeAllConnections();
            await new Promise((resolve) => server.close(resolve));
        },
    };
}

// Until the service worker is active, and with it the cache filled.
const serviceWorkerReady = () => navigator.serviceWorker.ready.then(() => true);

inEveryEngine(({engine, open}) => {
    describe('the installable site', () => {
        test('Chromium deems it installable', skipIn(engine, {
            firefox: 'installability is Chromium\'s, through its DevTools protocol',
            webkit: 'installability is Chromium\'s, through its DevTools protocol',
        }), async () => {
            const server = await serveSite();
            try {
                const page = await open({url: server.url});
                await page.evaluate(serviceWorkerReady);
                assert.deepEqual(await page.installabilityErrors(), []);
                // Chromium asks for one icon of 144 pixels or more: the manifest's are all there,
                // of the sizes it says.
                const manifest = await (await fetch(`${server.url}manifest.webmanifest`)).json();
                const icons = [];
                for (const {src, sizes} of manifest.icons) {
                    const png = PNG.sync.read(Buffer.from(
                        await (await fetch(new URL(src, server.url))).arrayBuffer()));
                    icons.push([sizes, `${png.width}x${png.height}`]);
                }
                assert.deepEqual(icons, [['192x192', '192x192'], ['512x512', '512x512']]);
                await page.close();
            } finally {
                await server.stop();
            }
        });

        test('once visited it opens and works offline', async () => {
            const server = await serveSite();
            let page;
            try {
                page = await open({url: server.url});
                await page.evaluate(serviceWorkerReady);
            } finally {
                await server.stop();
            }
            await page.goto(server.url);
            await page.waitFor(button3);
            await clickOnImage(page, [200, 300]);
            await clickOnImage(page, [400, 300]);
            await moveOnImage(page, [1300, 60]);
            await assertShownBlackExactly(page, 1, straightLine([200, 300], [400, 300]),
                               'the line drawn offline');
            await page.close();
        });
    });
});
