#pragma once

#include "platform/DrawingSurface.h"
#include "platform/PixelValues.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <span>

// Whether the surface holds exactly these pixels, rows top to bottom as pixels() gives them;
// a failure names the first pixel that differs.
inline ::testing::AssertionResult samePixels(const DrawingSurface& surface,
                                             std::span<const std::uint8_t> expected) {
    const std::span<const std::uint8_t> got = surface.pixels();
    if (got.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << got.size() << " pixels where " << expected.size() << " were expected";
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i] != expected[i]) {
            const auto width = static_cast<std::size_t>(surface.width());
            return ::testing::AssertionFailure()
                   << "pixel (" << i % width << ", " << i / width << ") is "
                   << (got[i] == BlackPixel ? "black" : "white");
        }
    }
    return ::testing::AssertionSuccess();
}
