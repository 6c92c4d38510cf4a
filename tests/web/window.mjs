// Real input to the page's window, in drawing-area coordinates, the window's controls, and
// what it shows to assistive technology.
import {drawingArea} from './drawingArea.mjs';

async function imageOrigin(page) {
    const box = await page.box(drawingArea);
    return [box.x, box.y];
}

export async function moveOnImage(page, [x, y]) {
    const [left, top] = await imageOrigin(page);
    await page.mouse.move(left + x, top + y);
}

// A click of that button where the pointer moves first, as a user's would.
export async function clickOnImage(page, point, button = 'left') {
    await moveOnImage(page, point);
    await page.mouse.down({button});
    await page.mouse.up({button});
}

// One finger on the drawing area: down at the first point, on through the others, up after
// holdMs.
export async function touchOnImage(page, points, holdMs) {
    const [left, top] = await imageOrigin(page);
    await page.touch(points.map(([x, y]) => [left + x, top + y]), holdMs);
}

export const button3 = {role: 'button', name: 'Grab suchen'};
export const scrollBar1 = {role: 'scrollbar', name: 'Anzahl der Schritte'};
export const edit1 = {role: 'textbox', name: 'Anzeige der Schrittzahl'};

export const focusedName = (page) => page.focusedNames([button3, scrollBar1, edit1]);
