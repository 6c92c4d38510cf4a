// The page driver for Chromium: the system's Chromium, headless, through Playwright, with the
// DevTools protocol for touch and the accessibility tree.
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {chromium} from 'playwright-core';

import {programPath} from './onPath.mjs';

const launchOptions = () => ({
    executablePath: programPath('CHROMIUM', ['chromium', 'chromium-browser']),
    headless: true,
    // Nothing in the background: this machine may have no network at all.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update',
           '--disable-sync'],
});

export const launch = () => chromium.launch(launchOptions());

// What keeps the page at that address from being installed as an app, as Chromium's DevTools
// say it: in a browser with a profile of its own, since every new context of a launched one is
// incognito, from which nothing installs.
async function installabilityErrors(url) {
    const profile = await mkdtemp(join(tmpdir(), 'grabsuche-chromium-'));
    const context = await chromium.launchPersistentContext(profile, launchOptions());
    try {
        const page = context.pages()[0] ?? await context.newPage();
        await page.goto(url);
        const session = await context.newCDPSession(page);
        const {installabilityErrors: errors} = await session.send('Page.getInstallabilityErrors');
        return errors;
    } finally {
        await context.close();
        await rm(profile, {recursive: true, force: true});
    }
}

const locate = (page, control) => control.role
    ? page.getByRole(control.role, {name: control.name, exact: true})
    : page.getByText(control.text, {exact: control.exact ?? false}).first();

// The accessibility tree as Chromium gives it to screen readers: role, name and value of every
// node that is not ignored.
async function accessibleNodes(page) {
    const session = await page.context().newCDPSession(page);
    const {nodes} = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes.filter((n) => !n.ignored).map((n) => ({
        role: n.role?.value,
        name: n.name?.value ?? '',
        value: n.value?.value,
        focused: n.properties?.some((p) => p.name === 'focused' && p.value.value) ?? false,
    }));
}

export async function openPage(browser, {scale, url, hasTouch, viewport}) {
    const context = await browser.newContext({deviceScaleFactor: scale, viewport, hasTouch,
                                              locale: 'de-DE'});
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    // A minute for each wait: on a busy machine a page can take more than Playwright's 30 s.
    context.setDefaultTimeout(60000);
    const page = await context.newPage();
    await page.goto(url);
    return {
        engine: 'chromium',
        goto: (address) => page.goto(address),
        title: () => page.title(),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitForFunction: (fn) => page.waitForFunction(fn),
        waitFor: (control) => locate(page, control).waitFor(),
        box: (control) => locate(page, control).boundingBox(),
        click: (control) => locate(page, control).click(),
        focus: (control) => locate(page, control).focus(),
        inputValue: (control) => locate(page, control).inputValue(),
        mouse: {
            move: (x, y) => page.mouse.move(x, y),
            down: (options) => page.mouse.down(options),
            up: (options) => page.mouse.up(options),
            click: (x, y) => page.mouse.click(x, y),
            wheel: (dx, dy) => page.mouse.wheel(dx, dy),
        },
        keyboard: {
            press: (key) => page.keyboard.press(key),
            type: (text) => page.keyboard.type(text),
        },
        // Touches through the browser's own input, as a touch screen sends them.
        async touch(points, holdMs) {
            const session = await context.newCDPSession(page);
            const at = ([x, y]) => ({touchPoints: [{x, y}]});
            await session.send('Input.dispatchTouchEvent', {type: 'touchStart', ...at(points[0])});
            for (const point of points.slice(1)) {
                await session.send('Input.dispatchTouchEvent', {type: 'touchMove', ...at(point)});
            }
            await page.waitForTimeout(holdMs);
            await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
            await session.detach();
        },
        screenshot: (clip) => page.screenshot({fullPage: true, scale: 'device',
                                               animations: 'disabled', caret: 'hide', clip}),
        accessibleNodes: () => accessibleNodes(page),
        async focusedNames() {
            return (await accessibleNodes(page)).filter((n) => n.focused).map((n) => n.name);
        },
        async accessibleValue(control) {
            const node = (await accessibleNodes(page))
                .find((n) => n.role === control.role && n.name === control.name);
            return node.value;
        },
        onDialog(handler) {
            page.on('dialog', async (dialog) => {
                handler({type: dialog.type(), message: dialog.message()});
                await dialog.accept();
            });
        },
        requests: () => requests,
        installabilityErrors: () => installabilityErrors(page.url()),
        wait: (ms) => page.waitForTimeout(ms),
        close: () => context.close(),
    };
}
