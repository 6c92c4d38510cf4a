// The page driver for WebKitGTK: Debian's WebKitWebDriver starting its MiniBrowser on an Xvfb
// of the test's own, driven through selenium-webdriver. The mouse is real X input (xdotool),
// since WebKitWebDriver's right release arrives as a left one; the keys are WebDriver's.
// GDK_SCALE gives the devicePixelRatio, the window's size the viewport.
import {execFile, spawn} from 'node:child_process';
import {once} from 'node:events';
import {existsSync, readdirSync} from 'node:fs';
import {createServer} from 'node:net';
import {promisify} from 'node:util';

import {PNG} from 'pngjs';
import {Builder, Key} from 'selenium-webdriver';

import {elementByText} from './elementByText.mjs';

const run = promisify(execFile);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The MiniBrowser that comes with WebKitGTK (in Debian under /usr/lib/<architecture>/), or
// the one MINIBROWSER names.
function miniBrowserPath() {
    if (process.env.MINIBROWSER) {
        return process.env.MINIBROWSER;
    }
    for (const dir of ['/usr/lib', ...readdirSync('/usr/lib').map((name) => `/usr/lib/${name}`)]) {
        for (const api of ['webkit2gtk-4.1', 'webkitgtk-6.0', 'webkit2gtk-4.0']) {
            if (existsSync(`${dir}/${api}/MiniBrowser`)) {
                return `${dir}/${api}/MiniBrowser`;
            }
        }
    }
    throw new Error('no MiniBrowser of WebKitGTK found; set MINIBROWSER to it');
}

// An X server of its own, large enough for a 1500 x 1000 viewport at scale 2.
async function startXvfb() {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '3200x2400x24', '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
    const [number] = await Promise.race([
        once(xvfb.stdio[3], 'data'),
        once(xvfb, 'exit').then(() => {
            throw new Error('Xvfb did not start');
        }),
    ]);
    xvfb.stdio[3].destroy();
    return {process: xvfb, display: `:${String(number).trim()}`};
}

// The X server for the pages, started anew should it have ended (on a shared machine someone
// may end every Xvfb). Closing it ends the WebKitWebDrivers of pages left open too, a failed
// test's among them.
export async function launch() {
    let xvfb = await startXvfb();
    const drivers = new Set();
    return {
        async display() {
            if (xvfb.process.exitCode !== null || xvfb.process.signalCode !== null) {
                xvfb = await startXvfb();
            }
            return xvfb.display;
        },
        drivers,
        close() {
            for (const driver of drivers) {
                driver.kill();
            }
            xvfb.process.kill();
        },
    };
}

async function freePort() {
    const server = createServer();
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const {port} = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

async function startDriver(env) {
    const port = await freePort();
    const child = spawn('WebKitWebDriver', [`--port=${port}`], {env, stdio: 'ignore'});
    for (let i = 0; i < 100; ++i) {
        try {
            await fetch(`http://127.0.0.1:${port}/status`);
            return {process: child, url: `http://127.0.0.1:${port}`};
        } catch {
            await sleep(50);
        }
    }
    child.kill();
    throw new Error('WebKitWebDriver did not start');
}

// Playwright's key names as WebDriver keys.
const keys = {
    ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP,
    ArrowDown: Key.ARROW_DOWN, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, Home: Key.HOME,
    End: Key.END, Tab: Key.TAB, Enter: Key.ENTER, Shift: Key.SHIFT, Control: Key.CONTROL,
    Alt: Key.ALT, Meta: Key.META,
};
function webDriverKey(name, shifted) {
    if (keys[name]) {
        return keys[name];
    }
    const letter = /^Key([A-Z])$/.exec(name)?.[1];
    if (letter) {
        return shifted ? letter : letter.toLowerCase();
    }
    return name;
}

const xButtons = {left: 1, middle: 2, right: 3};

// Polls until what the check returns is truthy, for at most a minute, as the other drivers wait.
async function until(check) {
    const deadline = Date.now() + 60000;
    for (;;) {
        const result = await check();
        if (result) {
            return result;
        }
        if (Date.now() > deadline) {
            throw new Error(`still not so after a minute: ${check}`);
        }
        await sleep(50);
    }
}

// Counts the pointer events the page receives, so that a step of X input waits until the
// page has it.
function countPointerEvents() {
    window.pointerEventsSeen = {count: 0, last: null};
    for (const type of ['pointermove', 'pointerdown', 'pointerup', 'wheel']) {
        window.addEventListener(type, (e) => {
            window.pointerEventsSeen.count += 1;
            window.pointerEventsSeen.last = [e.clientX, e.clientY];
        }, {capture: true, passive: true});
    }
}

// A MiniBrowser now and then does not come up on a busy machine: then once more.
export async function openPage(x, options) {
    if (options.hasTouch) {
        throw new Error('WebKitWebDriver\'s touch actions arrive as mouse input');
    }
    try {
        return await openOnce(x, options);
    } catch (error) {
        if (!error.message.startsWith('no MiniBrowser session')) {
            throw error;
        }
        return openOnce(x, options);
    }
}

async function openOnce(x, {scale, url, viewport}) {
    const env = {...process.env, DISPLAY: await x.display(), GDK_SCALE: String(scale), GDK_BACKEND: 'x11'};
    const server = await startDriver(env);
    x.drivers.add(server.process);
    const closeDriver = () => {
        server.process.kill();
        x.drivers.delete(server.process);
    };
    try {
        return await sessionOn(server, env, {scale, url, viewport, closeDriver});
    } catch (error) {
        closeDriver();
        throw error;
    }
}

async function sessionOn(server, env, {scale, url, viewport, closeDriver}) {
    // A MiniBrowser that never comes up leaves WebKitWebDriver waiting: a minute is enough.
    let timer;
    const driver = await Promise.race([
        new Builder().usingServer(server.url).withCapabilities({
            'browserName': 'MiniBrowser',
            'webkitgtk:browserOptions': {binary: miniBrowserPath(), args: ['--automation']},
        }).build(),
        new Promise((_, reject) => {
            timer = setTimeout(() => reject(new Error('no MiniBrowser session within a minute')),
                               60000);
        }),
    ]).finally(() => clearTimeout(timer));
    const xdotool = (...args) => run('xdotool', args, {env, timeout: 20000});

    // The window's size for that viewport: its toolbar takes the rest.
    const browserWindow = driver.manage().window();
    await browserWindow.setRect({x: 0, y: 0, width: viewport.width, height: viewport.height});
    const [innerWidth, innerHeight] = await driver.executeScript('return [innerWidth, innerHeight]');
    await browserWindow.setRect({x: 0, y: 0, width: 2 * viewport.width - innerWidth,
                                 height: 2 * viewport.height - innerHeight});
    const found = new Map();
    async function load(address) {
        await driver.get(address);
        await driver.executeScript(`(${countPointerEvents})()`);
        found.clear();
    }
    await load(url);

    const seen = () => driver.executeScript('return window.pointerEventsSeen');
    // X input, then a wait until the page has had as many events from it as it makes: up to
    // 5 s, as WebKit at device scale 2 on a busy machine has taken more than a second.
    async function input(events, ...args) {
        const before = (await seen()).count;
        await xdotool(...args);
        for (let i = 0; i < 500 && (await seen()).count < before + events; ++i) {
            await sleep(10);
        }
    }
    // Where the viewport's origin is on the X screen, in device pixels: from one move to the
    // bare page right of Button3, just below the toolbar.
    const toolbar = viewport.height - innerHeight;
    const probe = [Math.round(viewport.width * 0.9) * scale, (toolbar + 40) * scale];
    await input(1, 'mousemove', '--sync', ...probe.map(String));
    const [clientX, clientY] = (await seen()).last;
    const origin = [probe[0] - clientX * scale, probe[1] - clientY * scale];
    let pointer = [clientX, clientY];
    const toScreen = ([px, py]) => [Math.round(origin[0] + px * scale),
                                    Math.round(origin[1] + py * scale)].map(String);

    const evaluate = (fn, arg) => driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         Promise.resolve((${fn})(arguments[0])).then(done);`, arg);
    async function locate(control) {
        const key = JSON.stringify(control);
        if (!found.has(key)) {
            found.set(key, control.role ? await byRole(control) : await byText(control));
        }
        return found.get(key);
    }
    // WebKit's own role and name of each element; it has none for those outside the
    // accessibility tree (scripts), and says so by an error. WebKit names ARIA's img by its
    // newer synonym, image.
    async function byRole({role, name}) {
        const webKitRole = role === 'img' ? 'image' : role;
        const candidates = await driver.executeScript(
            'return [...document.body.querySelectorAll("*:not(script)")]');
        for (const element of candidates) {
            try {
                if (await element.getAriaRole() === webKitRole &&
                    await element.getAccessibleName() === name) {
                    return element;
                }
            } catch {
                // not in the accessibility tree
            }
        }
        throw new Error(`no ${role} named ${name}`);
    }
    async function byText({text, exact = false}) {
        const element = await driver.executeScript(`return (${elementByText})(arguments[0], arguments[1])`,
                                                   text, exact);
        if (!element) {
            throw new Error(`no element with the text ${text}`);
        }
        return element;
    }
    const box = async (control) => driver.executeScript(
        'const {x, y, width, height} = arguments[0].getBoundingClientRect(); return {x, y, width, height};',
        await locate(control));
    const mouse = {
        async move(px, py) {
            if (pointer[0] !== px || pointer[1] !== py) {
                await input(1, 'mousemove', '--sync', ...toScreen([px, py]));
                pointer = [px, py];
            }
        },
        down: ({button = 'left'} = {}) => input(1, 'mousedown', String(xButtons[button])),
        up: ({button = 'left'} = {}) => input(1, 'mouseup', String(xButtons[button])),
        // Press and release in one go, as a click of the scroll bar's arrow must be short.
        async click(px, py) {
            await mouse.move(px, py);
            await input(2, 'click', '1');
        },
        // One notch of the wheel per 100 pixels, down (5) and right (7).
        async wheel(dx, dy) {
            for (const [delta, button] of [[dy, '5'], [dx, '7']]) {
                for (let i = 0; i < Math.round(delta / 100); ++i) {
                    await input(1, 'click', button);
                }
            }
        },
    };
    return {
        engine: 'webkit',
        goto: load,
        title: () => driver.getTitle(),
        evaluate,
        waitForFunction: (fn) => until(() => evaluate(fn)),
        waitFor: (control) => until(() => locate(control).catch((error) => {
            if (!error.message.startsWith('no ')) {
                throw error;
            }
            return null;
        })),
        box,
        async click(control) {
            await driver.executeScript('arguments[0].scrollIntoView({block: "nearest"})',
                                       await locate(control));
            const {x: left, y: top, width, height} = await box(control);
            await mouse.click(left + width / 2, top + height / 2);
        },
        focus: async (control) => driver.executeScript('arguments[0].focus()', await locate(control)),
        inputValue: async (control) => driver.executeScript('return arguments[0].value',
                                                            await locate(control)),
        mouse,
        keyboard: {
            async press(combination) {
                const names = combination === '+' ? ['+'] : combination.split('+');
                const shifted = names.includes('Shift');
                const all = names.map((name) => webDriverKey(name, shifted));
                let actions = driver.actions();
                for (const key of all) {
                    actions = actions.keyDown(key);
                }
                for (const key of all.reverse()) {
                    actions = actions.keyUp(key);
                }
                await actions.perform();
            },
            type: (text) => driver.actions().sendKeys(text).perform(),
        },
        touch() {
            throw new Error('WebKitWebDriver\'s touch actions arrive as mouse input');
        },
        // WebDriver's screenshots hold the viewport alone: the clip must lie in it.
        async screenshot(clip) {
            const png = PNG.sync.read(Buffer.from(await driver.takeScreenshot(), 'base64'));
            const [scrollX, scrollY] = await driver.executeScript('return [scrollX, scrollY]');
            const [left, top, width, height] = [clip.x - scrollX, clip.y - scrollY, clip.width,
                                                clip.height].map((v) => Math.round(v * scale));
            if (left < 0 || top < 0 || left + width > png.width || top + height > png.height) {
                throw new Error('the clip reaches outside the viewport');
            }
            const part = new PNG({width, height});
            PNG.bitblt(png, part, left, top, width, height, 0, 0);
            return PNG.sync.write(part);
        },
        accessibleNodes() {
            throw new Error('WebDriver gives no accessibility tree');
        },
        // The document, named by its title, while it has the focus, and the focused control
        // by WebKit's accessible name.
        async focusedNames() {
            const [hasFocus, title, active] = await driver.executeScript(
                'return [document.hasFocus(), document.title, document.activeElement]');
            const names = hasFocus ? [title] : [];
            if (active && await active.getTagName() !== 'body') {
                names.push(await active.getAccessibleName());
            }
            return names;
        },
        accessibleValue: async (control) => driver.executeScript(
            'const e = arguments[0]; return e.hasAttribute("aria-valuenow") ? ' +
            'Number(e.getAttribute("aria-valuenow")) : e.value', await locate(control)),
        onDialog() {
            throw new Error('WebDriver tells a dialog\'s text, not its kind');
        },
        requests() {
            throw new Error('WebDriver does not report the page\'s requests');
        },
        installabilityErrors() {
            throw new Error('installability is Chromium\'s');
        },
        wait: sleep,
        async close() {
            await driver.quit();
            closeDriver();
        },
    };
}
