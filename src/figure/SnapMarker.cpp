#include "figure/SnapMarker.h"

#include "platform/Shape.h"

#include <cassert>
#include <cstddef>

namespace {

constexpr const char* MarkerName = "Fang_Shape";
// How far from a vertex, in x and in y, the pointer still counts as near it.
constexpr std::int32_t Reach = 10;
// The marker's side: it covers its vertex's x - 10 to x + 9 and y - 10 to y + 9.
constexpr std::int32_t MarkerSize = 20;

bool isNear(TPointRec vertex, std::int32_t x, std::int32_t y) {
    const std::int64_t dx = std::int64_t{x} - vertex.X;
    const std::int64_t dy = std::int64_t{y} - vertex.Y;
    return -Reach <= dx && dx <= Reach && -Reach <= dy && dy <= Reach;
}

void createMarker(FigureState& state, Form& form, const Control& image1,
                  const MouseDownHandler& markerPress, TPointRec vertex) {
    Shape& marker = form.create<Shape>();
    state.holdMarker(&marker);
    marker.setParent(&form);
    marker.setShape(ShapeType::stRectangle);
    marker.setName(MarkerName);
    marker.setBounds(vertex.X - Reach + image1.Left(), vertex.Y - Reach + image1.Top(), MarkerSize,
                     MarkerSize);
    marker.setOnMouseDown(markerPress);
}

void destroyMarker(FigureState& state, Form& form) {
    form.destroyComponent(state.SnapMarker());
    state.holdMarker(nullptr); // nothing may reach the released control through the state
}

TPointRec markerVertex(const Shape& marker, const Control& image1) {
    return {marker.Left() - image1.Left() + Reach, marker.Top() - image1.Top() + Reach};
}

bool joins(const TLineRec& line, TPointRec a, TPointRec b) {
    const TPointRec first{line.X1, line.Y1};
    const TPointRec second{line.X2, line.Y2};
    return (first == a && second == b) || (second == a && first == b);
}

// Looks through the closed lines, the open line and the untouched entries after it, up to
// and including index PointCount, which is always inside Lines.
bool lineRecorded(const FigureState& state, TPointRec a, TPointRec b) {
    for (std::int32_t i = 0; i <= state.PointCount(); ++i) {
        if (joins(state.Lines()[tableIndex(i)], a, b)) {
            return true;
        }
    }
    return false;
}

void joinToVertex(FigureState& state, DrawingSurface& surface, TPointRec m) {
    if (lineRecorded(state, state.currentPoint(), m)) {
        surface.moveTo(m.X, m.Y);
        state.moveCurrentPoint(m);
        return;
    }
    if (state.pointsFull()) {
        return;
    }
    surface.lineTo(m.X, m.Y);
    state.recordVertex(m);
    state.closeOpenLine(m);
}

void startAtVertex(FigureState& state, DrawingSurface& surface, TPointRec m) {
    if (state.pointsFull()) {
        return;
    }
    surface.moveTo(m.X, m.Y);
    state.recordVertex(m);
    state.moveCurrentPoint(m);
    state.setStartPoint(m);
}

} // namespace

void trackSnapMarker(FigureState& state, Form& form, const Control& image1,
                     const MouseDownHandler& markerPress, std::int32_t x, std::int32_t y) {
    for (std::int32_t i = 0; i < state.PointCount(); ++i) {
        const TPointRec vertex = state.Points()[tableIndex(i)];
        const bool markerExists = form.findComponent(MarkerName) != nullptr;
        const bool near = isNear(vertex, x, y);
        if (near && !markerExists) {
            createMarker(state, form, image1, markerPress, vertex);
            return;
        }
        if (!near && markerExists) {
            destroyMarker(state, form);
        }
    }
}

void pressSnapMarker(FigureState& state, DrawingSurface& surface, const Control& image1,
                     MouseButton button) {
    const Shape* marker = state.SnapMarker();
    assert(marker != nullptr); // only the marker's own press comes here
    const TPointRec m = markerVertex(*marker, image1);
    switch (button) {
    case MouseButton::Left:
        joinToVertex(state, surface, m);
        break;
    case MouseButton::Right:
        startAtVertex(state, surface, m);
        break;
    case MouseButton::Middle:
    case MouseButton::Other:
        break;
    }
}
