#pragma once

#include "platform/Form.h"
#include "platform/Image.h"
#include "window/Form1Layout.h"

#include <cstdint>

// The drawing area's row of the window's layout, and its size.
inline constexpr const ControlLayout& Image1Layout = Form1Controls[0];
static_assert(Image1Layout.name == "Image1");
inline constexpr std::int32_t Image1Width = Image1Layout.width;
inline constexpr std::int32_t Image1Height = Image1Layout.height;

// A form that holds only the drawing area, named and placed as the window places Image1.
struct Image1Form {
    Image1Form() {
        image1.setParent(&form);
        image1.setName("Image1");
        image1.setBounds(Image1Layout.left, Image1Layout.top, Image1Width, Image1Height);
    }
    DrawingSurface& canvas() { return image1.canvas(); }

    Form form;
    Image& image1 = form.create<Image>();
};
