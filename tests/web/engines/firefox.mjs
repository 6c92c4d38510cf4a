// The page driver for Firefox: Debian's firefox-esr, headless, through Puppeteer over
// WebDriver BiDi (no browser download). BiDi gives no accessibility tree: a control is found
// by Firefox's own accessible role and name (Puppeteer's aria selector), and its value is read
// from what the page gives the screen reader (aria-valuenow, a text box's text).
import puppeteer from 'puppeteer-core';

import {elementByText} from './elementByText.mjs';
import {programPath} from './onPath.mjs';

export async function launch() {
    return puppeteer.launch({
        browser: 'firefox',
        executablePath: programPath('FIREFOX', ['firefox-esr', 'firefox']),
        headless: true,
    });
}

// Firefox names ARIA's img by its newer synonym, image.
const ariaSelector = ({role, name}) =>
    `::-p-aria([name=${JSON.stringify(name)}][role=${JSON.stringify(role === 'img' ? 'image' : role)}])`;

async function find(page, control) {
    if (control.role) {
        const element = await page.$(ariaSelector(control));
        if (!element) {
            throw new Error(`no ${control.role} named ${control.name}`);
        }
        return element;
    }
    const element = (await page.evaluateHandle(elementByText, control.text, control.exact ?? false))
        .asElement();
    if (!element) {
        throw new Error(`no element with the text ${control.text}`);
    }
    return element;
}

// Playwright's key names, which the tests use, with modifiers: 'Shift+Tab' is Shift down, Tab,
// Shift up (Puppeteer's own press of 'Shift+Tab' throws).
async function pressKey(keyboard, combination) {
    const keys = combination === '+' ? ['+'] : combination.split('+');
    const modifiers = keys.slice(0, -1);
    for (const modifier of modifiers) {
        await keyboard.down(modifier);
    }
    await keyboard.press(keys.at(-1));
    for (const modifier of modifiers.reverse()) {
        await keyboard.up(modifier);
    }
}

export async function openPage(browser, {scale, url, hasTouch, viewport}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // A minute for each wait: on a busy machine a page can take more than Puppeteer's 30 s.
    page.setDefaultTimeout(60000);
    await page.setViewport({...viewport, deviceScaleFactor: scale, hasTouch});
    const requests = [];
    // Not the data: addresses, which hold what the page carries inside and are fetched from no
    // one (Chromium does not report them).
    page.on('request', (request) => request.url().startsWith('data:') || requests.push(request.url()));
    // Each control once per page load: Firefox's search of its accessibility tree is slow.
    const found = new Map();
    const locate = async (control) => {
        const key = JSON.stringify(control);
        if (!found.has(key)) {
            found.set(key, await find(page, control));
        }
        return found.get(key);
    };
    await page.goto(url);
    return {
        engine: 'firefox',
        async goto(address) {
            found.clear();
            await page.goto(address);
        },
        title: () => page.title(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitForFunction: (fn) => page.waitForFunction(fn),
        waitFor: (control) => page.waitForSelector(ariaSelector(control)),
        async box(control) {
            return (await locate(control)).evaluate((element) => {
                const {x, y, width, height} = element.getBoundingClientRect();
                return {x, y, width, height};
            });
        },
        click: async (control) => (await locate(control)).click(),
        focus: async (control) => (await locate(control)).focus(),
        inputValue: async (control) => (await locate(control)).evaluate((e) => e.value),
        mouse: {
            move: (x, y) => page.mouse.move(x, y),
            down: (options) => page.mouse.down(options),
            up: (options) => page.mouse.up(options),
            click: (x, y) => page.mouse.click(x, y),
            wheel: (deltaX, deltaY) => page.mouse.wheel({deltaX, deltaY}),
        },
        keyboard: {
            press: (key) => pressKey(page.keyboard, key),
            type: (text) => page.keyboard.type(text),
        },
        async touch(points, holdMs) {
            await page.touchscreen.touchStart(...points[0]);
            for (const point of points.slice(1)) {
                await page.touchscreen.touchMove(...point);
            }
            await new Promise((resolve) => setTimeout(resolve, holdMs));
            await page.touchscreen.touchEnd();
        },
        screenshot: async (clip) =>
            Buffer.from(await page.screenshot({clip, captureBeyondViewport: true})),
        accessibleNodes() {
            throw new Error('WebDriver BiDi gives no accessibility tree');
        },
        // The document, named by its title, while it has the focus, and whichever of the named
        // controls has it.
        async focusedNames(controls) {
            const names = await page.evaluate(() => document.hasFocus() ? [document.title] : []);
            for (const control of controls) {
                const element = await locate(control);
                if (await element.evaluate((e) => e === document.activeElement)) {
                    names.push(control.name);
                }
            }
            return names;
        },
        accessibleValue: async (control) => (await locate(control)).evaluate((e) =>
            e.hasAttribute('aria-valuenow') ? Number(e.getAttribute('aria-valuenow')) : e.value),
        onDialog(handler) {
            page.on('dialog', async (dialog) => {
                handler({type: dialog.type(), message: dialog.message()});
                await dialog.accept();
            });
        },
        requests: () => requests,
        installabilityErrors() {
            throw new Error('installability is Chromium\'s');
        },
        wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
        close: () => context.close(),
    };
}
