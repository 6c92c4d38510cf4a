// The drawing area as the screen shows it, read back from a screenshot of the page: one value
// per drawing-area pixel, true for black. Every drawing-area pixel must be a block of whole
// device pixels of one colour, pure black or pure white; anything else (smoothing, a blurred
// or shifted edge) fails the read.
import assert from 'node:assert/strict';
import {PNG} from 'pngjs';

import {layout} from './layout.mjs';

export const {width: Width, height: Height} = layout.controls.Image1;

export const drawingArea = {role: 'img', name: 'Zeichenfläche'};

export async function shownDrawingArea(page, scale) {
    const box = await page.box(drawingArea);
    assert.deepEqual([box.width, box.height], [Width, Height], 'the canvas in CSS pixels');
    const scroll = await page.evaluate(() => [window.scrollX, window.scrollY]);
    const png = PNG.sync.read(await page.screenshot(
        {x: box.x + scroll[0], y: box.y + scroll[1], width: Width, height: Height}));
    assert.deepEqual([png.width, png.height], [Width * scale, Height * scale],
                     'the screenshot in device pixels');
    const black = new Uint8Array(Width * Height);
    const unsharp = [];
    for (let y = 0; y < Height; ++y) {
        for (let x = 0; x < Width; ++x) {
            const first = png.data[((y * scale) * png.width + x * scale) * 4];
            for (let dy = 0; dy < scale; ++dy) {
                for (let dx = 0; dx < scale; ++dx) {
                    const at = ((y * scale + dy) * png.width + x * scale + dx) * 4;
                    const [r, g, b] = png.data.subarray(at, at + 3);
                    if (r !== first || g !== first || b !== first || (first !== 0 && first !== 255)) {
                        unsharp.push([x, y]);
                    }
                }
            }
            black[y * Width + x] = first === 0 ? 1 : 0;
        }
    }
    assert.deepEqual(unsharp.slice(0, 5), [], 'drawing-area pixels not of whole, pure device pixels');
    return {
        isBlack: (x, y) => black[y * Width + x] === 1,
        blackCount: () => black.reduce((sum, v) => sum + v, 0),
        blackPixels() {
            const all = [];
            black.forEach((v, i) => v && all.push([i % Width, Math.floor(i / Width)]));
            return all;
        },
    };
}

// The pixels of a line whose course leaves no doubt: horizontal, vertical or at 45 degrees,
// from the pen's pixel up to, not including, the end pixel.
export function straightLine([x0, y0], [x1, y1]) {
    const dx = Math.sign(x1 - x0);
    const dy = Math.sign(y1 - y0);
    const length = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0));
    assert.ok(x0 === x1 || y0 === y1 || Math.abs(x1 - x0) === Math.abs(y1 - y0));
    return Array.from({length}, (_, i) => [x0 + i * dx, y0 + i * dy]);
}

// A few of the pixels whose colour differs from exactly the given ones being black.
function wrongPixels(area, pixels) {
    const expected = new Set(pixels.map(([x, y]) => y * Width + x));
    const wrong = [];
    for (let i = 0; i < Width * Height && wrong.length < 8; ++i) {
        const x = i % Width;
        const y = Math.floor(i / Width);
        if (area.isBlack(x, y) !== expected.has(i)) {
            wrong.push(`(${x}, ${y}) ${area.isBlack(x, y) ? 'black' : 'white'}`);
        }
    }
    return wrong;
}

// Asserts that the screen comes to show exactly the given pixels black, listing a few of those
// that differ. It looks again for up to 3 s: an engine may present the page's last paint a
// frame or more after the input that made it (WebKit at device scale 2 on a busy machine).
export async function assertShownBlackExactly(page, scale, pixels, message) {
    let wrong = wrongPixels(await shownDrawingArea(page, scale), pixels);
    for (const started = Date.now(); wrong.length > 0 && Date.now() - started < 3000;) {
        await new Promise((resolve) => setTimeout(resolve, 100));
        wrong = wrongPixels(await shownDrawingArea(page, scale), pixels);
    }
    assert.deepEqual(wrong, [], message);
}
