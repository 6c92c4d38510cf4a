// Opens the page in the system's Chromium, headless, through Playwright.
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {chromium} from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
// The page that make web builds; GRABSUCHE_PAGE names another.
export const pagePath = resolve(process.env.GRABSUCHE_PAGE ?? join(here, '../../build-web/grabsuche.html'));
export const pageUrl = pathToFileURL(pagePath).href;

// The Chromium on PATH (Debian's is chromium), or the one CHROMIUM names.
function chromiumPath() {
    if (process.env.CHROMIUM) {
        return process.env.CHROMIUM;
    }
    for (const name of ['chromium', 'chromium-browser']) {
        try {
            return execFileSync('which', [name], {encoding: 'utf8'}).trim();
        } catch {
            // not this one
        }
    }
    throw new Error('no chromium on PATH; set CHROMIUM to the browser');
}

export async function launch() {
    if (!existsSync(pagePath)) {
        throw new Error(`${pagePath} is missing: make web builds it`);
    }
    return chromium.launch({
        executablePath: chromiumPath(),
        headless: true,
        // Nothing in the background: this machine may have no network at all.
        args: ['--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update',
               '--disable-sync'],
    });
}

// A new page at that devicePixelRatio showing the program, once its window is built.
export async function openPage(browser, {scale = 1, url = pageUrl, hasTouch = false,
                                         viewport = {width: 1500, height: 1000}} = {}) {
    const context = await browser.newContext({deviceScaleFactor: scale, viewport, hasTouch,
                                              locale: 'de-DE'});
    const page = await context.newPage();
    await page.goto(url);
    await page.getByRole('button', {name: 'Grab suchen'}).waitFor();
    return page;
}
