#pragma once

#include "figure/FigureState.h"
#include "platform/Control.h"
#include "platform/DrawingSurface.h"
#include "platform/Form.h"
#include "platform/Mouse.h"

#include <cstdint>

// Pointer motion over the drawing area at (x, y), in drawing-area pixels, shows and removes
// the snap marker "Fang_Shape". A vertex is near when the pointer is at most 10 pixels from it
// in x and in y, and vertices count in recorded order:
// - without a marker, the first near vertex gets one;
// - with a marker, it stays while every vertex is near; otherwise it goes, and the first near
//   vertex after the first one out of reach gets a new one.
// The marker is a 20 x 20 rectangle on form over its vertex's x - 10 to x + 9 and y - 10 to
// y + 9 (image1 places the drawing area in the client area); its presses go to markerPress.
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
