#include "search/GraveSearch.h"

#include "search/GraveWalk.h"
#include "search/Pcg32.h"
#include "search/SkippingSurface.h"

#include <chrono>
#include <cstdint>

void searchGrave(const FigureState& state, DrawingSurface& surface) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    Pcg32 random(static_cast<std::uint64_t>(now));
    searchGrave(state, surface, random);
}

void searchGrave(const FigureState& state, DrawingSurface& surface, SearchMemory& memory,
                 Pcg32& random) {
    const auto& points = state.Points();
    SkippingSurface skipping(surface, {points[0], points[1], points[2]}, memory);
    walkGrave(state, skipping, random);
    skipping.finish();
}

void searchGrave(const FigureState& state, DrawingSurface& surface, Pcg32& random) {
    SearchMemory memory;
    searchGrave(state, surface, memory, random);
}
