#pragma once

#include "figure/FigureState.h"
#include "platform/DrawingSurface.h"
#include "platform/Mouse.h"

// A press on the drawing area at (x, y), in drawing-area pixels, used exactly as delivered.
// Left: records a vertex and, from the second vertex on, draws a line to it from the pen
// position and closes the open line there. Right: sets the start point and the current
// point, drawing nothing. Other buttons: nothing. With the vertex table full a left press
// does nothing at all.
void placePoint(FigureState& state, DrawingSurface& surface, MouseButton button, std::int32_t x,
                std::int32_t y);
