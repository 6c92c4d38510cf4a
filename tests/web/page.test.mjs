// The page as a file and as a web page: one file that needs nothing else, from file:// and over
// HTTP, German, titled Form1, with every control at its place and a drawing area reachable by
// scrolling when the viewport is small.
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {describe, test} from 'node:test';

import {inEveryEngine, pagePath, pageUrl, skipIn} from './browser.mjs';
import {assertShownBlackExactly, drawingArea, shownDrawingArea, straightLine} from './drawingArea.mjs';
import {boundsOf, layout} from './layout.mjs';
import {button3, clickOnImage, edit1, moveOnImage, scrollBar1} from './window.mjs';

const noRequests = {webkit: 'WebDriver does not report the requests a page makes'};
const noFileRequests = {...noRequests,
                        firefox: 'WebDriver BiDi in Firefox reports no file:// request, not even the page\'s'};
const viewportOnly = {webkit: 'WebDriver\'s screenshots hold the viewport alone, here smaller ' +
                              'than the drawing area'};

inEveryEngine(({engine, open}) => {
    // Opens the page, noting every request the browser makes on the way and after a search.
    async function requestsOfAUse(url) {
        const page = await open({url});
        await clickOnImage(page, [200, 200]);
        await clickOnImage(page, [400, 200]);
        await moveOnImage(page, [1300, 60]);
        await page.click(button3);
        await page.wait(500);
        const area = await shownDrawingArea(page, 1);
        const requests = page.requests();
        await page.close();
        return {requests, area};
    }

    describe('one self-contained file', () => {
        test('from file:// it works and asks for nothing besides itself', skipIn(engine, noFileRequests), async () => {
            const {requests, area} = await requestsOfAUse(pageUrl);
            assert.deepEqual(requests, [pageUrl]);
            assert.ok(area.isBlack(300, 200), 'the line drawn');
        });

        test('over HTTP it works and the server is asked for the page alone', skipIn(engine, noRequests), async () => {
            const html = await readFile(pagePath);
            const asked = [];
            const server = createServer((request, response) => {
                asked.push(request.url);
                response.writeHead(request.url === '/' ? 200 : 404, {'Content-Type': 'text/html'});
                response.end(request.url === '/' ? html : '');
            });
            await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
            const url = `http://127.0.0.1:${server.address().port}/`;
            try {
                const {requests, area} = await requestsOfAUse(url);
                assert.deepEqual(requests, [url]);
                assert.deepEqual(asked, ['/']);
                assert.ok(area.isBlack(300, 200), 'the line drawn');
            } finally {
                server.close();
            }
        });
    });

    describe('the window', () => {
        test('is German, titled Form1, with every control at its place and size', async () => {
            const page = await open();
            assert.equal(await page.title(), layout.caption);
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
            // The icon, inlined, is a picture the browser can show.
            assert.deepEqual(await page.evaluate(async () => {
                const icon = new Image();
                icon.src = document.querySelector('link[rel=icon]').href;
                await icon.decode();
                return [icon.src.slice(0, 22), icon.naturalWidth, icon.naturalHeight];
            }), ['data:image/png;base64,', 64, 64]);
            const boxOf = async (control) => {
                const {x, y, width, height} = await page.box(control);
                return [x, y, width, height];
            };
            assert.deepEqual(await boxOf(drawingArea), boundsOf('Image1'));
            assert.deepEqual(await boxOf(button3), boundsOf('Button3'));
            assert.deepEqual(await boxOf(scrollBar1), boundsOf('ScrollBar1'));
            assert.deepEqual(await boxOf(edit1), boundsOf('Edit1'));
            // Labels take the size of their text in the page's font: only their places are fixed.
            for (const name of ['Label1', 'Label2', 'Label3', 'Label5']) {
                const {text, left, top} = layout.controls[name];
                const [x, y, width, height] = await boxOf({text});
                assert.deepEqual([x, y], [left, top], text);
                assert.ok(height >= 11 && height <= 16 && width > 0, `${text}: ${width} x ${height}`);
            }
            const area = await shownDrawingArea(page, 1);
            assert.equal(area.blackCount(), 0, 'the drawing area is white');
            await page.close();
        });

        test('in a small viewport it scrolls, and the far corner of the drawing area takes clicks', skipIn(engine, viewportOnly), async () => {
            const page = await open({viewport: {width: 640, height: 480}});
            await page.mouse.move(300, 300);
            await page.mouse.wheel(2000, 2000);
            await page.waitForFunction(() => scrollX > 0 && scrollY > 0);
            const label5 = await page.box({text: 'Clicken Sie'});
            assert.ok(label5.y + label5.height <= 480, 'Label5 in view');
            await clickOnImage(page, [1400, 800]);
            await clickOnImage(page, [1300, 800]);
            await moveOnImage(page, [1000, 500]);
            await assertShownBlackExactly(page, 1, straightLine([1400, 800], [1300, 800]),
                               'the line at the bottom right');
            await page.close();
        });

        test('no context menu over the drawing area: the right press stays the program\'s', async () => {
            const page = await open();
            await page.evaluate(() => {
                window.menus = [];
                window.addEventListener('contextmenu', (e) => window.menus.push(e.defaultPrevented));
            });
            await clickOnImage(page, [500, 500], 'right');
            assert.deepEqual(await page.evaluate(() => window.menus), [true]);
            await page.close();
        });
    });
});
