// A figure for a search of one step: vertices and a start point where every half-way is exact,
// so that the one line is one of three known straight lines, from the start to the second
// jump towards vertex 0, 1 or 2 (the first jump, to vertex 0, is not drawn).
import {shownDrawingArea, straightLine} from './drawingArea.mjs';
import {clickOnImage, moveOnImage} from './window.mjs';

const vertices = [[400, 400], [400, 600], [800, 500]];
const start = [400, 200];
const firstJump = [400, 300];
const candidates = vertices.map(
    (p) => straightLine(start, [(firstJump[0] + p[0]) / 2, (firstJump[1] + p[1]) / 2]));

// Marks the vertices and the start point, moves the pointer far from them and returns the
// figure's black pixels.
export async function drawSearchFigure(page) {
    for (const v of vertices) {
        await clickOnImage(page, v);
    }
    await clickOnImage(page, start, 'right');
    await moveOnImage(page, [1300, 60]);
    return (await shownDrawingArea(page, 1)).blackPixels();
}

// The candidate lines that the drawing area shows exactly, with the figure and nothing else.
export function linesShown(area, figure) {
    return candidates.filter((line) => {
        const expected = new Set([...figure, ...line].map(([x, y]) => `${x},${y}`));
        return area.blackCount() === expected.size &&
               [...expected].every((k) => area.isBlack(...k.split(',').map(Number)));
    });
}
