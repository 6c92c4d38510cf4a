// Real input to the page's window, in drawing-area coordinates, and what it shows to
// assistive technology.
import {drawingAreaLocator} from './drawingArea.mjs';

async function imageOrigin(page) {
    const box = await drawingAreaLocator(page).boundingBox();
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

export const button3 = (page) => page.getByRole('button', {name: 'Grab suchen'});
export const scrollBar1 = (page) => page.getByRole('scrollbar', {name: 'Anzahl der Schritte'});
export const edit1 = (page) => page.getByRole('textbox', {name: 'Anzeige der Schrittzahl'});

// The accessibility tree as Chromium gives it to screen readers: role, name and value of every
// node that is not ignored.
export async function accessibleNodes(page) {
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

export async function focusedName(page) {
    return (await accessibleNodes(page)).filter((n) => n.focused).map((n) => n.name);
}
