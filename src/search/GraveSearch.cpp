#include "search/GraveSearch.h"

#include "search/GraveWalk.h"
#include "search/Pcg32.h"

#include <chrono>
#include <cstdint>

void searchGrave(const FigureState& state, DrawingSurface& surface) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    Pcg32 random(static_cast<std::uint64_t>(now));
    walkGrave(state, surface, random);
}
