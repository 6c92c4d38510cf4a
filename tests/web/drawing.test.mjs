// Pointing on the drawing area in a real browser: lines, the start point, the snap marker,
// the search and touch, each read back from screenshots at devicePixelRatio 1 and 2.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {inEveryEngine, skipIn} from './browser.mjs';
import {assertShownBlackExactly, drawingArea, shownDrawingArea, straightLine} from './drawingArea.mjs';
import {drawSearchFigure, linesShown} from './searchFigure.mjs';
import {button3, clickOnImage, edit1, moveOnImage, scrollBar1, touchOnImage} from './window.mjs';

const far = [1300, 60]; // far from every vertex below, so that no marker shows
const noTouch = {webkit: 'WebKitWebDriver\'s touch actions arrive as mouse input'};

inEveryEngine(({engine, open}) => {

    for (const scale of [1, 2]) {
        describe(`at devicePixelRatio ${scale}`, () => {
            test('left clicks draw exact lines without their end pixel', async () => {
                const page = await open({scale});
                const a = [100, 100];
                const b = [300, 100];
                const c = [300, 250];
                const d = [150, 400];
                for (const v of [a, b, c, d]) {
                    await clickOnImage(page, v);
                }
                await moveOnImage(page, far);
                await assertShownBlackExactly(page, scale,
                                   [...straightLine(a, b), ...straightLine(b, c), ...straightLine(c, d)],
                                   'a horizontal, a vertical and a diagonal line, ends left white');
                await page.close();
            });

            test('lines over most of the drawing area show exactly', async () => {
                const page = await open({scale});
                const a = [50, 50];
                const b = [750, 750];
                const c = [1350, 750];
                for (const v of [a, b, c]) {
                    await clickOnImage(page, v);
                }
                await moveOnImage(page, far);
                await assertShownBlackExactly(page, scale,
                                   [...straightLine(a, b), ...straightLine(b, c)],
                                   'a diagonal of 700 rows and a horizontal line below it');
                await page.close();
            });

            test('the snap marker covers its vertex and goes at dx = 11', async () => {
                const page = await open({scale});
                const a = [400, 300];
                const b = [400, 310];
                await clickOnImage(page, a);
                await clickOnImage(page, b);
                const line = straightLine(a, b);
                await moveOnImage(page, [a[0] + 4, a[1] - 3]);
                // A black outline on the outermost pixels of 20 x 20, a white inside hiding the line.
                const outline = [];
                for (let i = 0; i < 20; ++i) {
                    outline.push([a[0] - 10 + i, a[1] - 10], [a[0] - 10 + i, a[1] + 9],
                                 [a[0] - 10, a[1] - 10 + i], [a[0] + 9, a[1] - 10 + i]);
                }
                await assertShownBlackExactly(page, scale, outline, 'the marker on a');
                await moveOnImage(page, [a[0] + 11, a[1]]);
                await assertShownBlackExactly(page, scale, line, 'the line shows again');
                await page.close();
            });
        });
    }

    describe('presses', () => {
        test('a right click sets the start point: the next line starts there', async () => {
            const page = await open();
            await clickOnImage(page, [100, 600]);
            await clickOnImage(page, [600, 300], 'right');
            await clickOnImage(page, [600, 500]);
            await moveOnImage(page, far);
            await assertShownBlackExactly(page, 1, straightLine([600, 300], [600, 500]),
                               'only the line from the start point');
            await page.close();
        });

        // a to b is recorded; a press on a's marker with b current goes to a: the left one without
        // drawing (a-b is there), the right one setting the start point. Either way the next click
        // draws from a exactly, not from where the pointer was.
        for (const button of ['left', 'right']) {
            test(`a ${button} press on the marker uses its vertex`, async () => {
                const page = await open();
                const a = [400, 300];
                const b = [600, 300];
                const c = [400, 500];
                await clickOnImage(page, a);
                await clickOnImage(page, b);
                await moveOnImage(page, [a[0] + 3, a[1] + 2]);
                await clickOnImage(page, [a[0] + 3, a[1] + 2], button);
                await clickOnImage(page, c);
                await moveOnImage(page, far);
                await assertShownBlackExactly(page, 1,
                                   [...straightLine(a, b), ...straightLine(a, c)], 'a-b and a-c');
                await page.close();
            });
        }

        test('a left press on the drawing area holds the mouse: a right press over Button3 then sets the start point', async () => {
            const page = await open();
            await clickOnImage(page, [200, 200]);
            await moveOnImage(page, [300, 200]);
            await page.mouse.down();
            const button = await page.box(button3);
            const image = await page.box(drawingArea);
            await page.mouse.move(button.x + 10, button.y + 10);
            await page.mouse.down({button: 'right'});
            await page.mouse.up({button: 'right'});
            await page.mouse.up();
            // The start point lies above the drawing area, where the pointer was over Button3.
            const startX = button.x + 10 - image.x;
            const startY = button.y + 10 - image.y;
            assert.ok(startY < 0);
            await clickOnImage(page, [startX, 200]);
            await moveOnImage(page, far);
            await assertShownBlackExactly(page, 1,
                               [...straightLine([200, 200], [300, 200]),
                                ...straightLine([startX, 0], [startX, 200])],
                               'the last line comes down from the start point');
            assert.equal(await page.inputValue(edit1), '1');
            await page.close();
        });
    });

    describe('the search', () => {
        test('at start a search draws one line, from the start point after the undrawn first jump', async () => {
            const page = await open();
            const figure = await drawSearchFigure(page);
            await page.click(button3);
            assert.equal(linesShown(await shownDrawingArea(page, 1), figure).length, 1,
                         'the figure and one of the three lines');
            await page.close();
        });

        test('with the scroll bar at its end a search draws 1,000,000 lines inside the figure', async () => {
            const page = await open();
            const vertices = [[100, 780], [1300, 780], [700, 90]];
            for (const v of vertices) {
                await clickOnImage(page, v);
            }
            await clickOnImage(page, [500, 500], 'right');
            await moveOnImage(page, far);
            await page.focus(scrollBar1);
            await page.keyboard.press('End');
            assert.equal(await page.inputValue(edit1), '1000000');
            await page.click(button3);
            const area = await shownDrawingArea(page, 1);
            // The walk never leaves the triangle: each point is half-way from the last to a vertex.
            const outside = area.blackPixels().filter(([x, y]) => y < 90 || y > 780 || x < 100 ||
                                                                  x > 1300);
            assert.deepEqual(outside.slice(0, 5), []);
            assert.ok(area.blackCount() > 200000, `${area.blackCount()} black pixels`);
            await page.close();
        });
    });

    describe('touch', () => {
        test('a tap is a left press, a press held still for 500 ms a right press', skipIn(engine, noTouch), async () => {
            const page = await open({hasTouch: true});
            await touchOnImage(page, [[100, 600]], 50);
            await touchOnImage(page, [[300, 600]], 800); // the start point, no vertex
            await touchOnImage(page, [[300, 700]], 50);
            await assertShownBlackExactly(page, 1, straightLine([300, 600], [300, 700]),
                               'only the line from the start point');
            await page.close();
        });

        test('a finger dragged over the drawing area neither scrolls nor zooms the page', skipIn(engine, noTouch), async () => {
            const page = await open({hasTouch: true, viewport: {width: 700, height: 500}});
            await touchOnImage(page, [[400, 350], [400, 300], [350, 200], [300, 100]], 50);
            assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]),
                             [0, 0, 1]);
            await page.close();
        });
    });
});
