// The window's layout as Form1Layout.h states it, from the Form1Layout.json that the web build
// writes beside the page: its caption and, by name, each control's class, bounds, text and tab
// order.
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';

import {pagePath} from './browser.mjs';

export const layout = JSON.parse(readFileSync(join(dirname(pagePath), 'Form1Layout.json'), 'utf8'));

// A control's bounds in the client area, the page's origin: [left, top, width, height].
export function boundsOf(name) {
    const {left, top, width, height} = layout.controls[name];
    return [left, top, width, height];
}
