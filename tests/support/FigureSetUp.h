#pragma once

#include "figure/FigureState.h"

#include <cstdint>
#include <vector>

// A figure as the user makes it: the vertices recorded with left presses, the start point set
// with a right press, and the step count the scroll bar sets.
inline void setUpFigure(FigureState& state, const std::vector<TPointRec>& vertices, TPointRec start,
                        std::int32_t stepCount) {
    for (const TPointRec& vertex : vertices) {
        state.recordVertex(vertex);
    }
    state.setStartPoint(start);
    state.setStepCount(stepCount);
}
