#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Places and sizes a top-level window, before it is first shown, so that its frame covers
// designedFrame and its client area stays no smaller than smallestClient.
//
// Where the frame is known before the window is shown (an X11 window manager that answers the
// request for it, or a platform that knows its own), the client area is placed and sized for
// it. Otherwise, on X11, the window is placed by its frame's top-left corner, so that a window
// manager that tells the frame only once the window is mapped keeps that corner where it adds
// the frame; the size is then corrected once. A frame that would not fit the screen's
// available area is made to fit it, and the client area scrolls.
//
// On Wayland the compositor places the window. Where the program draws the frame itself, the
// decorated window gets the designed size; where the compositor draws it, the program cannot
// know it, and the client area gets the designed size. Where the designed frame does not fit
// the output, the compositor is asked to maximise the window, which then fits frame and
// panels itself.
void placeByFrame(QWidget& window, QRect designedFrame, QSize smallestClient);
