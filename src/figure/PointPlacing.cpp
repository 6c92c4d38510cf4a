/*
 * Routes a press on the drawing area to the figure state and the drawing surface: left presses add
 * vertices joined by lines, right presses set the start point, and both keep the pen and the
 * current point together.
 */
#include "figure/PointPlacing.h"

namespace {

void placeVertex(FigureState& state, DrawingSurface& surface, TPointRec p) {
    if (state.pointsFull()) {
        return;
    }
    // The first vertex only moves the pen, as no line has a first end yet.
    if (state.PointCount() == 0) {
        surface.moveTo(p.X, p.Y);
        state.recordVertex(p);
        state.moveCurrentPoint(p);
        return;
    }
    surface.lineTo(p.X, p.Y);
    state.recordVertex(p);
    state.closeOpenLine(p);
}

void placeStartPoint(FigureState& state, DrawingSurface& surface, TPointRec p) {
    surface.moveTo(p.X, p.Y);
    state.setStartPoint(p);
    state.moveCurrentPoint(p);
}

} // namespace

void placePoint(FigureState& state, DrawingSurface& surface, MouseButton button, std::int32_t x,
                std::int32_t y) {
    switch (button) {
    case MouseButton::Left:
        placeVertex(state, surface, {x, y});
        break;
    case MouseButton::Right:
        placeStartPoint(state, surface, {x, y});
        break;
    case MouseButton::Middle:
    case MouseButton::Other:
        break;
    }
}
