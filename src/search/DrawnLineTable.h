#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// Lines painted on a surface, by their ends: one per slot of a small table, a later one taking
// the place of an earlier. A slot keeps 32 bits; the line is numbered, the number mixed by an
// invertible multiplication, and the slot chosen by the upper bits keeps the lower ones, so
// that no line is ever taken for another.
class DrawnLineTable {
public:
    // For a surface of width x height pixels. One of more than 2^23 pixels has lines whose
    // lower bits do not fit a slot: the table then remembers none.
    DrawnLineTable(std::int32_t width, std::int32_t height)
        : surfaceWidth(static_cast<std::uint64_t>(width)),
          surfaceHeight(static_cast<std::uint64_t>(height)) {
        const auto pointBits = static_cast<int>(std::bit_width(surfaceWidth * surfaceHeight - 1));
        indexBits = 2 * pointBits < SlotBits ? 2 * pointBits : SlotBits;
        keptBits = 2 * pointBits - indexBits;
    }

    // Whether the line from (x0, y0) to (x1, y1), all on the surface, has been remembered and
    // not displaced since; remembers it otherwise.
    bool seenBefore(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
        if (keptBits > MaxKeptBits) {
            return false;
        }
        if (entries.empty()) {
            entries.assign(std::size_t{1} << indexBits, Empty);
        }
        const Place place = placeOf(x0, y0, x1, y1);
        std::uint32_t& slot = entries[place.slot];
        if (slot == place.kept) {
            return true;
        }
        slot = place.kept;
        return false;
    }

    // Starts fetching the slot of that line, for a seenBefore a little later: the table is
    // larger than the nearest caches.
    void prefetch(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const {
        if (!entries.empty()) {
            __builtin_prefetch(&entries[placeOf(x0, y0, x1, y1).slot]);
        }
    }

private:
    // 2^16 slots of 4 bytes: fewer lines fall out of a smaller table (measured on the
    // benchmark's searches), and a larger one hardly keeps more.
    static constexpr int SlotBits = 16;
    // A kept part below 2^31 never reads as Empty.
    static constexpr int MaxKeptBits = 31;
    static constexpr std::uint32_t Empty = ~std::uint32_t{0};
    // Odd, so that multiplying by it modulo a power of two is invertible.
    static constexpr std::uint64_t Mixer = 0x9E3779B97F4A7C15u;

    struct Place {
        std::size_t slot;
        std::uint32_t kept;
    };
    Place placeOf(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const {
        const std::uint64_t line =
            ((static_cast<std::uint64_t>(x0) * surfaceHeight + static_cast<std::uint64_t>(y0)) *
                 surfaceWidth +
             static_cast<std::uint64_t>(x1)) *
                surfaceHeight +
            static_cast<std::uint64_t>(y1);
        const std::uint64_t mixed =
            (line * Mixer) & ((std::uint64_t{1} << (indexBits + keptBits)) - 1);
        return {static_cast<std::size_t>(mixed >> keptBits),
                static_cast<std::uint32_t>(mixed & ((std::uint64_t{1} << keptBits) - 1))};
    }

    std::uint64_t surfaceWidth;
    std::uint64_t surfaceHeight;
    int indexBits = 0;
    int keptBits = 0;
    std::vector<std::uint32_t> entries; // its slots, made on first use
};
