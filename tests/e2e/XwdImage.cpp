/*
 * Turns an xwd screenshot into a QImage by reading the 32-bit header words, checking that the
 * pixels are true colour in a form it can decode, and unpacking each pixel through the red, green
 * and blue masks. The header is always read most significant byte first, while the pixels follow
 * the header's ByteOrder word. Any check that fails gives a null image rather than a partial one.
 */
#include "XwdImage.h"

#include <bit>
#include <cstdint>

namespace {

// Header fields, each 32 bits, most significant byte first.
enum Field {
    // Each value is the index of a 32-bit header word, so its byte offset is four times it:
    // PixmapWidth at index 4 lies in bytes 16 to 19.
    HeaderSize,
    PixmapFormat = 2,
    PixmapWidth = 4,
    PixmapHeight,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine,
    VisualClass,
    RedMask,
    GreenMask,
    BlueMask,
    ColourCount = 19,
    // Only used for the length check: a header shorter than 25 words, 100 bytes, is rejected.
    FieldCount = 25,
};

constexpr std::uint32_t ZPixmap = 2;
constexpr std::uint32_t TrueColor = 4;
constexpr std::uint32_t DirectColor = 5;
constexpr int ColourEntrySize = 12;

// An unsigned number of size bytes.
std::uint32_t number(const QByteArray& data, qsizetype offset, int size,
                     bool mostSignificantFirst) {
    // Shifts in one byte at a time; with mostSignificantFirst false the bytes are read back to
    // front, so bytes 01 02 03 give 0x030201.
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        const auto byte =
            static_cast<std::uint8_t>(data[offset + (mostSignificantFirst ? i : size - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

int channel(std::uint32_t pixel, std::uint32_t mask) {
    // Masks the channel and shifts it down by the mask's trailing zeros: pixel 0x123456 with mask
    // 0x00ff00 gives 0x34. A zero mask never reaches here, since readXwd rejects it.
    return static_cast<int>((pixel & mask) >> std::countr_zero(mask));
}

} // namespace

QImage readXwd(const QByteArray& data) {
    if (data.size() < FieldCount * 4) {
        return {};
    }
    const auto field = [&data](Field f) { return number(data, f * 4, 4, true); };
    const auto width = static_cast<int>(field(PixmapWidth));
    const auto height = static_cast<int>(field(PixmapHeight));
    const auto bytesPerLine = static_cast<qsizetype>(field(BytesPerLine));
    // With windows of several visuals on the screen xwd writes 24-bit DirectColor pixels,
    // whose colours are plain RGB all the same.
    const bool trueColour = field(VisualClass) == TrueColor || field(VisualClass) == DirectColor;
    const int pixelSize = static_cast<int>(field(BitsPerPixel) / 8);
    // The zero-mask checks keep channel() from shifting by 32, and the bytesPerLine check keeps
    // every row's pixels inside its line.
    if (field(PixmapFormat) != ZPixmap || !trueColour || (pixelSize != 3 && pixelSize != 4) ||
        bytesPerLine < qsizetype{width} * pixelSize || field(RedMask) == 0 ||
        field(GreenMask) == 0 || field(BlueMask) == 0) {
        return {};
    }
    // Pixels follow the header and a colour table of ColourCount entries of 12 bytes each, which
    // true-colour pixels do not use.
    const qsizetype pixelsAt =
        static_cast<qsizetype>(field(HeaderSize)) + qsizetype{field(ColourCount)} * ColourEntrySize;
    // The data must hold all height lines in full, so no pixel read below goes past its end.
    if (data.size() < pixelsAt + bytesPerLine * height) {
        return {};
    }
    const bool mostSignificantFirst = field(ByteOrder) == 1;
    const std::uint32_t red = field(RedMask);
    const std::uint32_t green = field(GreenMask);
    const std::uint32_t blue = field(BlueMask);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = number(data, pixelsAt + y * bytesPerLine + x * pixelSize,
                                               pixelSize, mostSignificantFirst);
            row[x] = qRgb(channel(pixel, red), channel(pixel, green), channel(pixel, blue));
        }
    }
    return image;
}
