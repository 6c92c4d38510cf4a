// The windowed controls and the keyboard in a real browser: the scroll bar by keys and by
// mouse, Edit1, the tab order, Enter and Space on Button3, the focus, the key handler's message
// box, and what a screen reader gets.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {inEveryEngine, skipIn} from './browser.mjs';
import {shownDrawingArea} from './drawingArea.mjs';
import {layout} from './layout.mjs';
import {drawSearchFigure, linesShown} from './searchFigure.mjs';
import {button3, clickOnImage, edit1, focusedName, moveOnImage, scrollBar1} from './window.mjs';

// Position and what Edit1 shows, read as a screen reader reads them.
async function stepState(page) {
    return [await page.accessibleValue(scrollBar1), await page.accessibleValue(edit1)];
}

inEveryEngine(({engine, open}) => {
    describe('the scroll bar', () => {
        test('keys move it by 1, by 500 and to the ends, clamped, and Edit1 shows position + 1', async () => {
            const page = await open();
            await page.keyboard.press('Tab');
            assert.deepEqual(await focusedName(page), ['Form1', 'Anzahl der Schritte']);
            const steps = [
                ['ArrowLeft', 1, '1'], // at the start: no change, Edit1 keeps its "1"
                ['ArrowRight', 2, '3'],
                ['PageDown', 502, '503'],
                ['ArrowUp', 501, '502'],
                ['End', 999999, '1000000'],
                ['ArrowRight', 999999, '1000000'],
                ['PageDown', 999999, '1000000'],
                ['PageUp', 999499, '999500'],
                ['Home', 1, '2'],
                ['PageUp', 1, '2'],
            ];
            for (const [key, position, shown] of steps) {
                await page.keyboard.press(key);
                assert.deepEqual(await stepState(page), [position, shown], `after ${key}`);
            }
            assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0], 'the page stays');
            await page.close();
        });

        // The bar has arrows of 16 at each end, a thumb of 16 between; 8 from its right end is
        // in its right arrow.
        const rightArrow = layout.controls.ScrollBar1.width - 8;
        const barPoint = async (page, x) => {
            const box = await page.box(scrollBar1);
            return [box.x + x, box.y + 8];
        };

        test('a click on an arrow moves it by 1, held it repeats until released', async () => {
            const page = await open();
            await page.mouse.click(...(await barPoint(page, 8)));
            assert.deepEqual(await stepState(page), [1, '1'], 'the left arrow at the start');
            await page.mouse.click(...(await barPoint(page, rightArrow)));
            assert.deepEqual(await stepState(page), [2, '3']);
            await page.mouse.move(...(await barPoint(page, rightArrow)));
            await page.mouse.down();
            await page.wait(800);
            await page.mouse.up();
            const [held] = await stepState(page);
            assert.ok(held > 5, `held for 800 ms: position ${held}`);
            await page.wait(300);
            assert.equal((await stepState(page))[0], held, 'no repeat after the release');
            assert.deepEqual(await focusedName(page), ['Form1', 'Anzahl der Schritte'],
                             'a click takes the focus');
            await page.close();
        });

        test('a click on the track pages by 500 towards it, held it pages until the thumb is there', async () => {
            const page = await open();
            await page.mouse.click(...(await barPoint(page, 300)));
            assert.deepEqual(await stepState(page), [501, '502']);
            await page.keyboard.press('Home');
            // Held 24 px into the track: the thumb, 16 wide, moves 385 px for 999998 positions, so
            // it covers the pointer from about 22,000 on. 45 pages take 300 + 44 * 50 ms.
            await page.mouse.move(...(await barPoint(page, 40)));
            await page.mouse.down();
            await page.wait(4000);
            const [position] = await stepState(page);
            await page.wait(500);
            await page.mouse.up();
            assert.ok(position > 20000 && position < 25000, `position ${position}`);
            assert.equal((position - 1) % 500, 0, 'in steps of 500');
            assert.equal((await stepState(page))[0], position, 'still once the thumb is there');
            await page.close();
        });

        test('the thumb dragged reports the positions on the way, up to 999999', async () => {
            const page = await open();
            await page.mouse.move(...(await barPoint(page, 24)));
            await page.mouse.down();
            const shown = [];
            for (const x of [60, 120, 200, 300, 400, 500]) {
                await page.mouse.move(...(await barPoint(page, x)));
                shown.push(Number(await page.inputValue(edit1)));
            }
            await page.mouse.up();
            const increasing = shown.every((v, i) => i === 0 || v > shown[i - 1]);
            assert.ok(increasing && shown[0] > 2, `Edit1 during the drag: ${shown}`);
            assert.equal(shown.at(-1), 1000000, 'beyond the track: the end');
            // Full positions, not steps of some coarse unit: one pixel is about 2600 positions.
            assert.ok(shown.slice(0, -1).some((v) => (v - 1) % 500 !== 0));
            await page.close();
        });
    });

    describe('Edit1', () => {
        test('takes what is typed, which the next change of the scroll bar overwrites', async () => {
            const page = await open();
            await page.click(edit1);
            await page.keyboard.type('23');
            assert.equal(await page.inputValue(edit1), '123');
            await page.keyboard.press('Shift+Tab');
            await page.keyboard.press('ArrowRight');
            assert.equal(await page.inputValue(edit1), '3');
            await page.close();
        });
    });

    describe('the keyboard', () => {
        test('the focus starts on Button3 and Tab goes Button3, ScrollBar1, Edit1', async () => {
            const page = await open();
            const order = [await focusedName(page)];
            for (let i = 0; i < 2; ++i) {
                await page.keyboard.press('Tab');
                order.push(await focusedName(page));
            }
            await page.keyboard.press('Shift+Tab');
            order.push(await focusedName(page));
            assert.deepEqual(order.map((names) => names.at(-1)),
                             ['Grab suchen', 'Anzahl der Schritte', 'Anzeige der Schrittzahl',
                              'Anzahl der Schritte']);
            await page.close();
        });

        test('presses on the drawing area, a label, the marker or the bare page leave the focus', async () => {
            const page = await open();
            await page.keyboard.press('Tab');
            await clickOnImage(page, [300, 300]);
            await clickOnImage(page, [303, 302]); // on the marker
            await clickOnImage(page, [600, 300], 'middle');
            await page.click({text: 'Anzahl der Schritte', exact: true});
            await page.mouse.click(1450, 500);
            assert.deepEqual(await focusedName(page), ['Form1', 'Anzahl der Schritte']);
            await page.close();
        });

        for (const key of ['Enter', ' ']) {
            test(`${key === ' ' ? 'Space' : key} on Button3 searches, as a click does`, async () => {
                const page = await open();
                const figure = await drawSearchFigure(page);
                await page.keyboard.press(key);
                assert.equal(linesShown(await shownDrawingArea(page, 1), figure).length, 1,
                             'the figure and one of the three lines');
                await page.close();
            });
        }

        test('keys the focused control leaves do not scroll the page', async () => {
            const page = await open({viewport: {width: 640, height: 480}});
            for (const [control, keys] of [[button3, ['ArrowDown', 'PageDown', 'End', 'ArrowRight']],
                                           [edit1, ['ArrowDown', 'PageDown', 'End']]]) {
                await page.focus(control);
                for (const key of keys) {
                    await page.keyboard.press(key);
                }
            }
            assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
            assert.equal(await page.inputValue(edit1), '1');
            await page.close();
        });

        test('a character that reaches the page itself shows in a message box', skipIn(engine, {
            webkit: 'WebDriver tells a dialog\'s text, not its kind',
        }), async () => {
            const page = await open();
            const messages = [];
            page.onDialog(({type, message}) => messages.push([type, message]));
            await page.keyboard.press('x'); // on Button3: nothing
            await page.focus(edit1);
            await page.keyboard.press('Tab'); // past the last control: the page itself
            await page.keyboard.press('Shift+KeyQ');
            assert.deepEqual(messages, [['alert', 'Q']]);
            await page.close();
        });
    });

    describe('what a screen reader gets', () => {
        test('a button, the scroll bar with its value, the text box, the labels, the drawing area, the marker', skipIn(engine, {
            firefox: 'the accessibility tree is Chromium\'s, through its DevTools protocol: WebDriver BiDi gives none',
            webkit: 'the accessibility tree is Chromium\'s, through its DevTools protocol: WebDriver gives none',
        }), async () => {
            const page = await open();
            const seen = (nodes) => nodes.filter((n) => n.role !== 'InlineTextBox' && n.name !== '')
                                         .map((n) => [n.role, n.name, n.value]);
            const nodes = seen(await page.accessibleNodes());
            for (const expected of [
                ['RootWebArea', 'Form1', undefined],
                ['image', 'Zeichenfläche', undefined],
                ['StaticText', '1', undefined],
                ['StaticText', 'Anzahl der Schritte', undefined],
                ['StaticText', '1000000', undefined],
                ['StaticText', 'Clicken Sie mit der linken Maustaste in das weiße Feld an die ' +
                 'Stellen, wo die Pyramiden sind und anschließend mit der rechten Maustaste ' +
                 'clicken um den Startpunkt der Suche festzulegen.', undefined],
                ['button', 'Grab suchen', undefined],
                ['scrollbar', 'Anzahl der Schritte', 1],
                ['textbox', 'Anzeige der Schrittzahl', '1'],
            ]) {
                assert.ok(nodes.some((n) => JSON.stringify(n) === JSON.stringify(expected)),
                          `${expected} among ${JSON.stringify(nodes)}`);
            }
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
            await clickOnImage(page, [300, 300]);
            await moveOnImage(page, [303, 302]);
            assert.ok(seen(await page.accessibleNodes()).some(([role, name]) => role === 'image' &&
                                                             name === 'Fangmarke'));
            await moveOnImage(page, [600, 300]);
            assert.ok(!seen(await page.accessibleNodes()).some(([, name]) => name === 'Fangmarke'));
            await page.close();
        });
    });
});
