#pragma once

#include "figure/FigureState.h"
#include "platform/DrawingSurface.h"

// The search behind "Grab suchen": reseeds the random source from the clock, then walks from
// the start point half-way towards vertex 0 without drawing, and draws StepCount + 1
// half-way jumps towards vertices chosen at random among the first three. Reads the figure
// state and changes nothing in it; the pen stays at the walk's end.
void searchGrave(const FigureState& state, DrawingSurface& surface);
