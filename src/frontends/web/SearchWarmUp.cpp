#include "frontends/web/SearchWarmUp.h"

#include "figure/FigureState.h"
#include "platform/DrawingSurface.h"
#include "search/GraveSearch.h"
#include "search/Pcg32.h"

void warmUpSearch(std::int32_t width, std::int32_t height, std::int32_t stepCount) {
    // A triangle over most of the bitmap, as a user would mark it.
    FigureState state;
    state.recordVertex({width / 10, height - height / 10});
    state.recordVertex({width - width / 10, height - height / 10});
    state.recordVertex({width / 2, height / 10});
    state.setStartPoint({width / 3, height / 2});
    state.setStepCount(stepCount);
    DrawingSurface scratch(width, height);
    Pcg32 random(1);
    searchGrave(state, scratch, random);
}
