#pragma once

#include "figure/FigureState.h"
#include "platform/DrawingSurface.h"

// The search behind "Grab suchen": seeds a fresh random source from the clock, so that every
// search takes a different course, and draws the walk (search/GraveWalk.h) on the surface.
void searchGrave(const FigureState& state, DrawingSurface& surface);
