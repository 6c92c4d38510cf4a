#pragma once

#include "figure/FigureState.h"
#include "platform/DrawingSurface.h"
#include "search/Pcg32.h"
#include "search/SearchMemory.h"

// The search behind "Grab suchen": seeds a fresh random source from the clock, so that every
// search takes a different course, and draws the walk (search/GraveWalk.h) on the surface.
void searchGrave(const FigureState& state, DrawingSurface& surface);

// The same search drawn from a given random source. Pixels already black inside the figure's
// triangle are not painted again; the bitmap, the pen and the damage are exactly those of the
// plain walk. What it learns of the surface's pixels is kept in memory for the next search on
// it.
void searchGrave(const FigureState& state, DrawingSurface& surface, SearchMemory& memory,
                 Pcg32& random);

// The same with nothing known of the surface beforehand.
void searchGrave(const FigureState& state, DrawingSurface& surface, Pcg32& random);
