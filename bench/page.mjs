// The program in the browser against the desktop build, on this machine in one run:
//  - the search of 1,000,000 lines, as a click on "Grab suchen" in the page (search and
//    painting the canvas) against the native search (grabsuche_bench, GraveSearchOnWhite:
//    the same figure, its first search on a white bitmap); goal: at most 2x native;
//  - the time from opening the file to a white drawing area.
//
//     node bench/page.mjs [NATIVE_BUILD_DIR] [RUNS]
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {launch, openPage, pageUrl} from '../tests/web/browser.mjs';
import {button3, clickOnImage, moveOnImage, scrollBar1} from '../tests/web/window.mjs';

const nativeBuild = process.argv[2] ?? 'build';
const runs = Number(process.argv[3] ?? 7);
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function nativeSearchMs() {
    const out = join(mkdtempSync(join(tmpdir(), 'grabsuche-bench-')), 'native.json');
    execFileSync(join(nativeBuild, 'bench/grabsuche_bench'),
                 ['--benchmark_filter=^GraveSearchOnWhite', `--benchmark_out=${out}`,
                  '--benchmark_out_format=json'], {stdio: 'ignore'});
    const json = JSON.parse(readFileSync(out, 'utf8'));
    rmSync(dirname(out), {recursive: true});
    const ms = (aggregate) => {
        const result = json.benchmarks.find((b) => b.aggregate_name === aggregate);
        return result.real_time * {ns: 1e-6, us: 1e-3, ms: 1, s: 1e3}[result.time_unit];
    };
    return {median: ms('median'), min: ms('min')};
}

// The benchmark's figure, set with the mouse; the bar moved to its end with End; then one
// click on the button, timed inside the page: the handler runs to its end, painting included.
async function pageSearchMs(browser) {
    const page = await openPage(browser);
    for (const vertex of [[100, 780], [1300, 780], [700, 90]]) {
        await clickOnImage(page, vertex);
    }
    await clickOnImage(page, [500, 500], 'right');
    await moveOnImage(page, [1380, 40]);
    await scrollBar1(page).focus();
    await page.keyboard.press('End');
    const ms = await button3(page).evaluate((button) => {
        const start = performance.now();
        button.click();
        return performance.now() - start;
    });
    await page.context().close();
    return ms;
}

// A page that does nothing but paint a canvas of the drawing area's size white: what opening
// any page to a white canvas costs here.
const emptyPage = join(mkdtempSync(join(tmpdir(), 'grabsuche-bench-')), 'white.html');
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

const browser = await launch();
const page = [];
const white = [];
const emptyWhite = [];
await pageSearchMs(browser); // warm-up
await whiteMs(browser, pageUrl);
for (let i = 0; i < runs; ++i) {
    page.push(await pageSearchMs(browser));
    white.push(await whiteMs(browser, pageUrl));
    emptyWhite.push(await whiteMs(browser, emptyUrl));
}
await browser.close();
rmSync(dirname(emptyPage), {recursive: true});
const native = nativeSearchMs();

const show = (ms) => `${ms.toFixed(1)} ms`;
// The medians, and the fastest runs, which a busy machine disturbs least.
console.log(`1,000,000-line search (${runs} pages; native: 5 repetitions), median and fastest:`);
console.log(`  page (click: search and canvas)  ${show(median(page))}  ${show(Math.min(...page))}`);
console.log(`  native (GraveSearchOnWhite)      ${show(native.median)}  ${show(native.min)}`);
console.log(`  ratio                            ${(median(page) / native.median).toFixed(2)}      ` +
            `${(Math.min(...page) / native.min).toFixed(2)} (goal: at most 2)`);
console.log(`opening the file to a white drawing area, medians of ${runs}:`);
console.log(`  grabsuche.html                   ${show(median(white))} ` +
            `(${show(Math.min(...white))} to ${show(Math.max(...white))})`);
console.log(`  a page with a white canvas only  ${show(median(emptyWhite))}`);
