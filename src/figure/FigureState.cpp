#include "figure/FigureState.h"

#include <cassert>
#include <cstddef>

TPointRec FigureState::currentPoint() const {
    const TLineRec& open = lines[tableIndex(lineCount)];
    return {open.X1, open.Y1};
}

void FigureState::reset() {
    stepCount = 0;
    pointCount = 0;
    lineCount = 0;
}

void FigureState::recordVertex(TPointRec p) {
    assert(!pointsFull());
    points[tableIndex(pointCount)] = p;
    ++pointCount;
}

void FigureState::closeOpenLine(TPointRec p) {
    // Lines has ten times the room of Points and a line is closed only after a vertex was
    // recorded, so the table cannot fill up first.
    assert(lineCount + 1 < LineCapacity);
    TLineRec& open = lines[tableIndex(lineCount)];
    open.X2 = p.X;
    open.Y2 = p.Y;
    ++lineCount;
    moveCurrentPoint(p);
}

void FigureState::moveCurrentPoint(TPointRec p) {
    TLineRec& open = lines[tableIndex(lineCount)];
    open.X1 = p.X;
    open.Y1 = p.Y;
}

void FigureState::setStartPoint(TPointRec p) {
    startX = p.X;
    startY = p.Y;
}

void FigureState::setStepCount(std::int32_t n) {
    stepCount = n;
}

void FigureState::holdMarker(Shape* marker) {
    snapMarker = marker;
}
