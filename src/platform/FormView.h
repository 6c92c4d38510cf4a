#pragma once

#include "platform/PixelRect.h"

#include <vector>

class Control;
class Image;

// The part of an image to show anew, in the image's own pixels; blank when the whole surface
// is still white, so that a fill will do.
struct ImageArea {
    const Image* image = nullptr;
    PixelRect area;
    bool blank = false;

    bool operator==(const ImageArea&) const = default;
};

// What to show anew once an event has been handled: an area of the client area (for the
// window's colour and the painted controls) and the parts of its images within it.
struct Damage {
    PixelRect windowArea;
    std::vector<ImageArea> images;
};

// What a front end is told by the form it shows, each time once the event being handled
// (a mouse event, a key, a click, a move of a scroll bar, a text typed) has been handled:
// first the painted controls that came to be shown or stopped being shown, in the order they
// did, each named and placed; then what to repaint. A control shown and removed again within
// one event is not told of at all.
class FormView {
public:
    virtual ~FormView() = default;
    virtual void paintedControlShown(const Control& control) = 0;
    // The control is still alive while this runs; it is gone afterwards.
    virtual void paintedControlHidden(const Control& control) = 0;
    virtual void showDamage(const Damage& damage) = 0;
};
