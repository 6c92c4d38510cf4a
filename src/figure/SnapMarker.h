#pragma once

#include "figure/FigureState.h"
#include "platform/Control.h"
#include "platform/DrawingSurface.h"
#include "platform/Form.h"
#include "platform/Mouse.h"

#include <cstdint>

// Pointer motion over the drawing area at (x, y), in drawing-area pixels. Goes through the
// vertices in order; a vertex is near when the pointer is at most 10 pixels from it in x and
// in y. The first near vertex met while no marker exists gets the snap marker "Fang_Shape",
// and the walk stops there; a vertex out of reach removes an existing marker at once and the
// walk goes on, so one motion can remove the marker and create it anew at a later vertex.
// The marker is a 20 x 20 rectangle on form, centred on its vertex (image1 tells where the
// drawing area lies in the client area), whose presses go to markerPress.
void trackSnapMarker(FigureState& state, Form& form, const Control& image1,
                     const MouseDownHandler& markerPress, std::int32_t x, std::int32_t y);

// A press on the snap marker, worked at the marker's vertex M, read back from the marker's
// position and image1's current one. Left: when a line between the current point and M is
// recorded, in either direction, the pen and the current point just move to M; otherwise a
// line is drawn from the pen to M, M is recorded and the open line closed there. Right: the
// pen moves to M, M is recorded again and becomes the current point and the start point.
// Other buttons: nothing. With the vertex table full a press that would record a vertex does
// nothing at all. The marker stays where it is.
void pressSnapMarker(FigureState& state, DrawingSurface& surface, const Control& image1,
                     MouseButton button);
