#include "frontends/qt/BitmapPainter.h"

#include "platform/DrawingSurface.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// The pixels that go through the buffer at a time: 64 KB, which stays in the cache.
constexpr int StripPixels = 16384;

// Each grey level as an opaque pixel. Sixteen at a time, through local copies: the compiler
// cannot tell that the bitmap and the buffer do not overlap, and would convert pixel by pixel;
// sixteen local ones it turns into a few vector instructions.
void convertRow(const std::uint8_t* grey, QRgb* pixels, int count) {
    constexpr int Block = 16;
    int x = 0;
    for (; x + Block <= count; x += Block) {
        std::array<std::uint8_t, Block> levels;
        std::memcpy(levels.data(), grey + x, sizeof levels);
        std::array<QRgb, Block> block;
        for (int i = 0; i < Block; ++i) {
            block[i] = qRgb(levels[i], levels[i], levels[i]);
        }
        std::memcpy(pixels + x, block.data(), sizeof block);
    }
    for (; x < count; ++x) {
        pixels[x] = qRgb(grey[x], grey[x], grey[x]);
    }
}

} // namespace

void BitmapPainter::paint(QPainter& painter, const DrawingSurface& surface, QRect part,
                          QPoint target) {
    // Only what the bitmap has: an image made larger after its surface shows no more of it.
    const QRect shown = part.intersected(QRect(0, 0, surface.width(), surface.height()));
    if (shown.isEmpty()) {
        return;
    }
    const int width = shown.width();
    const int rowsAtATime = std::max(1, StripPixels / width);
    strip.resize(static_cast<std::size_t>(std::max(StripPixels, width)));
    const auto bitmapRow = static_cast<std::size_t>(surface.width());
    const std::uint8_t* from = surface.pixels().data() +
                               static_cast<std::size_t>(shown.top()) * bitmapRow +
                               static_cast<std::size_t>(shown.left());
    const QPoint topLeft = target + (shown.topLeft() - part.topLeft());
    for (int top = 0; top < shown.height(); top += rowsAtATime) {
        const int rows = std::min(rowsAtATime, shown.height() - top);
        for (int row = 0; row < rows; ++row, from += bitmapRow) {
            convertRow(from, strip.data() + static_cast<std::ptrdiff_t>(row) * width, width);
        }
        const QImage converted(reinterpret_cast<const uchar*>(strip.data()), width, rows,
                               static_cast<qsizetype>(width * sizeof(QRgb)), QImage::Format_RGB32);
        painter.drawImage(topLeft + QPoint(0, top), converted);
    }
}
