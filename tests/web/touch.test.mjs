// The page on phones, tablets and touch screens: the whole window fits the screen's width at
// load, one finger draws, two fingers zoom and never mark, a finger drags the scroll bar's
// thumb; and in every engine, Space on the bar leaves the page where it is and the button's
// text is full black. Touches are the browser's own input through Chromium's DevTools
// protocol, which alone emulates phones and several fingers; it places them in CSS pixels from
// the top left corner of what the screen shows of the page (the visual viewport), at any zoom.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {inEveryEngine, launch, pageUrl} from './browser.mjs';
import {straightLine} from './drawingArea.mjs';

inEveryEngine(({open}) => {
    test('Space on the focused scroll bar leaves the page unscrolled', async () => {
        const page = await open({viewport: {width: 640, height: 480}});
        await page.focus({role: 'scrollbar', name: 'Anzahl der Schritte'});
        await page.keyboard.press(' ');
        await page.wait(500); // the page's own scrolling is animated
        assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
        await page.close();
    });

    test('the button is drawn by the page\'s rules, its text full black', async () => {
        const page = await open();
        assert.deepEqual(await page.evaluate(() => {
            const style = getComputedStyle(document.querySelector('button'));
            return [style.appearance, style.color];
        }), ['none', 'rgb(0, 0, 0)']);
        await page.close();
    });
});

let browser;
before(async () => { browser = (await launch('chromium')).handle; });
after(() => browser.close());

// A touch screen of that size; a mobile one lays the page out as a phone or tablet does, from
// its viewport meta tag.
async function openTouchPage({viewport, scale = 1, mobile = false}) {
    const context = await browser.newContext({viewport, deviceScaleFactor: scale, hasTouch: true,
                                              isMobile: mobile, locale: 'de-DE'});
    const page = await context.newPage();
    await page.goto(pageUrl);
    await page.getByRole('button', {name: 'Grab suchen'}).waitFor();
    return page;
}

// Fingers on the screen: each frame lists where the fingers are; a frame with
// more fingers than the last puts the new ones down. All are lifted holdMs after the last frame.
async function fingers(page, frames, holdMs = 50) {
    const session = await page.context().newCDPSession(page);
    let down = 0;
    for (const frame of frames) {
        const touchPoints = frame.map(([x, y], id) => ({x, y, id}));
        await session.send('Input.dispatchTouchEvent',
                           {type: frame.length > down ? 'touchStart' : 'touchMove', touchPoints});
        down = frame.length;
        await page.waitForTimeout(20);
    }
    await page.waitForTimeout(holdMs);
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await session.detach();
}

// The drawing-area pixel under a touch point at the page's zoom and scroll, from the browser's
// own geometry.
const pixelUnder = (page, [x, y]) => page.evaluate(([tx, ty]) => {
    const r = document.querySelector('[aria-label="Zeichenfläche"]').getBoundingClientRect();
    const {offsetLeft, offsetTop} = visualViewport;
    return [Math.floor(tx + offsetLeft - r.left), Math.floor(ty + offsetTop - r.top)];
}, [x, y]);

// The touch point at the middle of a drawing-area pixel.
const touchPoint = (page, [x, y]) => page.evaluate(([px, py]) => {
    const r = document.querySelector('[aria-label="Zeichenfläche"]').getBoundingClientRect();
    const {offsetLeft, offsetTop} = visualViewport;
    return [r.left + px + 0.5 - offsetLeft, r.top + py + 0.5 - offsetTop];
}, [x, y]);

// The black pixels of the drawing area as its canvas holds them, one per drawing-area pixel.
const blackPixels = (page) => page.evaluate(() => {
    const canvas = document.querySelector('[aria-label="Zeichenfläche"]');
    const scale = canvas.width / canvas.clientWidth;
    const {data} = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const black = [];
    for (let y = 0; y < canvas.clientHeight; ++y) {
        for (let x = 0; x < canvas.clientWidth; ++x) {
            if (data[(y * scale * canvas.width + x * scale) * 4] === 0) {
                black.push([x, y]);
            }
        }
    }
    return black;
});

const sorted = (pixels) => pixels.map(([x, y]) => `${x},${y}`).sort();

// Two taps: the first vertex, then the line from it to the second.
async function drawLine(page, from, to) {
    await fingers(page, [[from]]);
    await fingers(page, [[to]]);
    return straightLine(await pixelUnder(page, from), await pixelUnder(page, to));
}

describe('phones and tablets', () => {
    for (const [device, width, height] of [['phone', 390, 844], ['tablet', 820, 1180]]) {
        for (const scale of [1, 2]) {
            test(`${device} ${width}x${height} at scale ${scale}: the whole window fits, unscrolled, and a finger marks the pixel under it`, async () => {
                const page = await openTouchPage({viewport: {width, height}, scale, mobile: true});
                assert.deepEqual(await page.evaluate(() => [
                    Math.round(visualViewport.width), scrollX, scrollY, visualViewport.pageLeft,
                ]), [1467, 0, 0, 0]);
                assert.equal(await page.evaluate(() => document.activeElement.textContent),
                             'Grab suchen');
                // Points off the pixels' middles, on one row.
                const [x0, y] = await touchPoint(page, [140, 400]);
                const [x1] = await touchPoint(page, [1000, 400]);
                const line = await drawLine(page, [x0 + 0.3, y + 0.4], [x1 - 0.4, y + 0.4]);
                assert.deepEqual(sorted(await blackPixels(page)), sorted(line));
                await page.context().close();
            });
        }
    }
});

describe('two fingers', () => {
    test('zoom the page and never mark; at the zoom a finger still marks the pixel under it', async () => {
        const page = await openTouchPage({viewport: {width: 820, height: 1180}});
        await fingers(page, [[await touchPoint(page, [300, 500])]]);
        // The second finger comes down while the first one's press is still waiting.
        const spread = (d) => [[400 - d, 600 - d], [450 + d, 650 + d]];
        await fingers(page, [[spread(0)[0]], spread(0), spread(20), spread(40), spread(60),
                             spread(80), spread(100)]);
        assert.ok(await page.evaluate(() => visualViewport.scale) > 1.5, 'zoomed in');
        assert.deepEqual(await blackPixels(page), [], 'nothing marked');
        const to = await touchPoint(page, [320, 500]);
        await fingers(page, [[[to[0] + 0.4, to[1] - 0.4]]]);
        assert.deepEqual(sorted(await blackPixels(page)),
                         sorted(straightLine([300, 500], [320, 500])));
        await page.context().close();
    });
});

describe('the scroll bar under a finger', () => {
    test('the thumb follows the finger and the page does not move', async () => {
        const page = await openTouchPage({viewport: {width: 640, height: 480}});
        const box = await page.getByRole('scrollbar').boundingBox();
        const at = (x) => [box.x + x, box.y + 8];
        // The thumb is 16 px wide right of the left arrow; 385 px of travel for 999998 steps.
        await fingers(page, [24, 40, 80, 120, 174].map((x) => [at(x)]));
        const steps = Number(await page.getByRole('textbox').inputValue());
        assert.ok(steps > 370000 && steps < 410000, `Edit1 ${steps}`);
        assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]),
                         [0, 0, 1]);
        await page.context().close();
    });
});
