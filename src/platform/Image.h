#pragma once

#include "platform/Control.h"
#include "platform/DrawingSurface.h"

#include <memory>

// A picture control whose drawing surface is created on first request, white and of the
// control's size. Whatever is drawn on it is repainted once the form collects the damage.
class Image : public Control {
public:
    using Control::Control;

    DrawingSurface& canvas();
    // The surface, or null while nobody has asked for it yet.
    const DrawingSurface* surface() const { return drawing.get(); }
    // The area drawn on since the last call, in the image's own coordinates.
    PixelRect takeDamage() override { return drawing ? drawing->takeDamage() : PixelRect{}; }

    void accept(ControlVisitor& visitor) const override;

private:
    std::unique_ptr<DrawingSurface> drawing;
};
