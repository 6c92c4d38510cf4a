#pragma once

#include "figure/FigureState.h"
#include "platform/DrawingSurface.h"
#include "search/Pcg32.h"

// The search behind "Grab suchen": seeds a fresh random source from the clock, so that every
// search takes a different course, and draws the walk (search/GraveWalk.h) on the surface.
void searchGrave(const FigureState& state, DrawingSurface& surface);

// The same search drawn from a given random source. Pixels already black inside the figure's
// triangle are not painted again; the bitmap, the pen and the damage are exactly those of the
// plain walk.
void searchGrave(const FigureState& state, DrawingSurface& surface, Pcg32& random);
