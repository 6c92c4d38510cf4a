// The page in three browser engines behind one page driver, so that each test runs in every
// engine: Chromium (Playwright), Firefox (Puppeteer over WebDriver BiDi) and WebKitGTK
// (WebKitWebDriver, with real X input on an Xvfb of its own). The adapters live in engines/.
//
//   engines                          ['chromium', 'firefox', 'webkit']; GRABSUCHE_ENGINES (a
//                                    comma-separated list) picks some of them
//   inEveryEngine(body)              describes body once per engine, one engine after another
//                                    (side by side, a loaded machine delayed the touch tests'
//                                    timing), the tests of one engine one after another;
//                                    body({engine, open}) with open(options) = openPage(...)
//   launch(engine) -> browser        {engine, handle}; handle.close() ends it (inEveryEngine
//                                    launches and ends one per engine)
//   openPage(browser, {scale = 1, url = pageUrl, hasTouch = false,
//                      viewport = {width: 1500, height: 1000}})
//                                    a new page at that devicePixelRatio showing the program,
//                                    once its window is built: a page driver, below
//   skipIn(engine, {engine: reason})  the skip option of a test that engine cannot run
//
// The page driver. A control is {role, name} (its accessible role and name, matched exactly)
// or {text, exact} (the first innermost element whose text contains, or is, text). Points and
// boxes are in CSS pixels of the viewport.
//   engine                           'chromium', 'firefox' or 'webkit'
//   goto(url), title(), evaluate(fn, arg), waitForFunction(fn), wait(ms), close()
//   waitFor(control), box(control) -> {x, y, width, height}, click(control), focus(control),
//   inputValue(control)
//   mouse.move(x, y), mouse.down({button}), mouse.up({button}), mouse.click(x, y),
//   mouse.wheel(dx, dy)              button 'left' (the default), 'middle' or 'right'
//   keyboard.press(key)              Playwright's key names, with modifiers ('Shift+Tab')
//   keyboard.type(text)
//   touch(points, holdMs)            one finger down at the first point, on through the
//                                    others, up after holdMs
//   screenshot(clip) -> PNG          in device pixels; clip in CSS pixels of the document
//   accessibleNodes()                [{role, name, value, focused}] of the accessibility tree
//   focusedNames(controls)           the names of the focused accessible nodes: the document's
//                                    and that of the focused one among controls
//   accessibleValue(control)         the value a screen reader reads of it
//   onDialog(handler)                handler({type, message}) for each dialog, then accepted
//   requests()                       every address the page asked for since it was opened
//   installabilityErrors()           Chromium's reasons not to install the page as an app
// What an engine's driver cannot do throws, saying why (skipIn gives a test the same reason):
// accessibleNodes and installabilityErrors are Chromium's alone; WebKit has no touch, dialog
// kinds or requests, and its screenshots hold the viewport alone. Firefox's requests() lacks
// file:// addresses, which its WebDriver BiDi does not report.
import {existsSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {describe, before, after} from 'node:test';
import {fileURLToPath, pathToFileURL} from 'node:url';

import * as chromium from './engines/chromium.mjs';
import * as firefox from './engines/firefox.mjs';
import * as webkit from './engines/webkit.mjs';

const here = dirname(fileURLToPath(import.meta.url));
// The page that make web builds; GRABSUCHE_PAGE names another.
export const pagePath = resolve(process.env.GRABSUCHE_PAGE ?? join(here, '../../build-web/grabsuche.html'));
export const pageUrl = pathToFileURL(pagePath).href;

const adapters = {chromium, firefox, webkit};
export const engines = process.env.GRABSUCHE_ENGINES?.split(',') ?? Object.keys(adapters);

export async function launch(engine) {
    if (!existsSync(pagePath)) {
        throw new Error(`${pagePath} is missing: make web builds it`);
    }
    return {engine, handle: await adapters[engine].launch()};
}

export async function openPage(browser, {scale = 1, url = pageUrl, hasTouch = false,
                                         viewport = {width: 1500, height: 1000}} = {}) {
    const page = await adapters[browser.engine].openPage(browser.handle,
                                                         {scale, url, hasTouch, viewport});
    await page.waitFor({role: 'button', name: 'Grab suchen'});
    return page;
}

export const skipIn = (engine, reasons) => ({skip: reasons[engine] ?? false});

export function inEveryEngine(body) {
    describe('in every engine', {concurrency: 1}, () => {
        for (const engine of engines) {
            describe(engine, {concurrency: 1}, () => {
                let browser;
                before(async () => { browser = await launch(engine); });
                after(() => browser?.handle.close());
                body({engine, open: (options) => openPage(browser, options)});
            });
        }
    });
}
