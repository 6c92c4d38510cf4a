// The program in the browser against the desktop build, on this machine in one run:
//  - the search of 1,000,000 lines as a click on "Grab suchen" in the page (search and painting
//    the canvas), in each engine the tests drive (GRABSUCHE_ENGINES picks some), against
//    grabsuche_bench's native search of the same figure: the first click of a page against
//    GraveSearchOnWhite (the first search on a white bitmap), the second click against
//    GraveSearch (a search on the bitmap of earlier ones);
//  - in Chromium, the time from opening the file to a white drawing area, beside a page that
//    only paints a white canvas.
//
//     node bench/page.mjs [NATIVE_BUILD_DIR] [RUNS]
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {engines, launch, openPage, pageUrl} from '../tests/web/browser.mjs';
import {button3, clickOnImage, moveOnImage, scrollBar1} from '../tests/web/window.mjs';

const nativeBuild = process.argv[2] ?? 'build';
const runs = Number(process.argv[3] ?? 7);
const scratch = mkdtempSync(join(tmpdir(), 'grabsuche-bench-'));
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Median and fastest of the native case's repetitions, in ms.
function nativeSearchMs(name) {
    const out = join(scratch, 'native.json');
    execFileSync(join(nativeBuild, 'bench/grabsuche_bench'),
                 [`--benchmark_filter=^${name}/`, `--benchmark_out=${out}`,
                  '--benchmark_out_format=json'], {stdio: 'ignore'});
    const {benchmarks} = JSON.parse(readFileSync(out, 'utf8'));
    const ms = (aggregate) => {
        const result = benchmarks.find((b) => b.aggregate_name === aggregate);
        return result.real_time * {ns: 1e-6, us: 1e-3, ms: 1, s: 1e3}[result.time_unit];
    };
    return {median: ms('median'), fastest: ms('min')};
}

// The benchmark's figure, set with the mouse; the bar moved to its end with End; then two
// clicks on the button, each timed inside the page: the handler runs to its end, painting
// included.
async function pageSearchMs(browser) {
    const page = await openPage(browser);
    for (const vertex of [[100, 780], [1300, 780], [700, 90]]) {
        await clickOnImage(page, vertex);
    }
    await clickOnImage(page, [500, 500], 'right');
    await moveOnImage(page, [1380, 40]);
    await page.focus(scrollBar1);
    await page.keyboard.press('End');
    const click = () => page.evaluate((name) => {
        const button = [...document.querySelectorAll('button')].find(
            (b) => b.textContent === name);
        const start = performance.now();
        button.click();
        return performance.now() - start;
    }, button3.name);
    const times = [await click(), await click()];
    await page.close();
    return times;
}

// A page that does nothing but paint a canvas of the drawing area's size white: what opening
// any page to a white canvas costs here.
const emptyPage = join(scratch, 'white.html');
writeFileSync(emptyPage, '<!DOCTYPE html><canvas width="1409" height="817"></canvas><script>' +
              'const c = document.querySelector("canvas").getContext("2d");' +
              'c.fillStyle = "#fff"; c.fillRect(0, 0, 1409, 817);</script>');
const emptyUrl = pathToFileURL(emptyPage).href;

// From the start of the navigation to the first look that finds the canvas white.
async function whiteMs(browser, url) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url, {waitUntil: 'commit'});
    const handle = await page.waitForFunction(() => {
        const canvas = document.querySelector('canvas');
        if (canvas === null || canvas.width === 0) {
            return false;
        }
        const pixel = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1,
                                                           1, 1).data;
        return pixel[0] === 255 && pixel[3] === 255 && performance.now();
    }, null, {polling: 1});
    const ms = await handle.jsonValue();
    await context.close();
    return ms;
}

const searches = {}; // engine -> {first, second}
const white = [];
const emptyWhite = [];
for (const engine of engines) {
    const browser = await launch(engine);
    const first = [];
    const second = [];
    await pageSearchMs(browser); // warm-up
    for (let i = 0; i < runs; ++i) {
        const [a, b] = await pageSearchMs(browser);
        first.push(a);
        second.push(b);
        if (engine === 'chromium') {
            white.push(await whiteMs(browser.handle, pageUrl));
            emptyWhite.push(await whiteMs(browser.handle, emptyUrl));
        }
    }
    searches[engine] = {first, second};
    await browser.handle.close();
}
const onWhite = nativeSearchMs('GraveSearchOnWhite');
const again = nativeSearchMs('GraveSearch');
rmSync(scratch, {recursive: true});

// The medians, and the fastest runs, which a busy machine disturbs least.
const show = (ms) => `${ms.toFixed(1)} ms`.padStart(9);
const row = (label, page, native) => {
    console.log(`  ${label.padEnd(34)} page ${show(median(page))} ${show(Math.min(...page))}` +
                `   native ${show(native.median)} ${show(native.fastest)}   ratio ` +
                `${(median(page) / native.median).toFixed(2)} ` +
                `${(Math.min(...page) / native.fastest).toFixed(2)}`);
};
console.log(`1,000,000-line search, median and fastest (page: ${runs} pages; native: 5 ` +
            'repetitions)');
for (const [engine, {first, second}] of Object.entries(searches)) {
    console.log(engine);
    row('first click (GraveSearchOnWhite)', first, onWhite);
    row('second click (GraveSearch)', second, again);
}
if (white.length === 0) {
    process.exit(0);
}
console.log(`opening the file to a white drawing area in Chromium, medians of ${runs}:`);
console.log(`  grabsuche.html                   ${show(median(white))} ` +
            `(${show(Math.min(...white)).trim()} to ${show(Math.max(...white)).trim()})`);
console.log(`  a page with a white canvas only  ${show(median(emptyWhite))}`);
