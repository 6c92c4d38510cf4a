#pragma once

#include "figure/FigureState.h"
#include "search/HalfWay.h"
#include "search/RandomSource.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

// A drawing surface as the walk uses it: one pen, moved without or with drawing a line.
template <typename S>
concept PenSurface = requires(S& surface, std::int32_t x, std::int32_t y) {
    surface.moveTo(x, y);
    surface.lineTo(x, y);
};

// A surface that also takes a run of lines at once: from the pen through each point in turn,
// as lineTo would draw them one by one.
template <typename S>
concept PathSurface = PenSurface<S> && requires(S& surface, std::span<const TPointRec> points) {
    surface.linesTo(points);
};

// The next path.size() points of the walk from (x, y), each half-way towards a vertex chosen
// at random; (x, y) ends at the last.
template <RandomWords Random, typename Half>
void walkPath(const std::array<TPointRec, 3>& vertices, Random& words, Half half, std::int32_t& x,
              std::int32_t& y, std::span<TPointRec> path) {
    std::int32_t atX = x;
    std::int32_t atY = y;
    const auto jump = [&](std::int32_t chosen, TPointRec& point) {
        const TPointRec& vertex = vertices[static_cast<std::size_t>(chosen)];
        atX = half(atX, vertex.X);
        atY = half(atY, vertex.Y);
        point = {atX, atY};
    };
    std::size_t done = 0;
    if constexpr (PairedWords<Random>) {
        for (; done + 2 <= path.size(); done += 2) {
            const std::array<std::int32_t, 2> chosen = chooseTwoVertices(words);
            jump(chosen[0], path[done]);
            jump(chosen[1], path[done + 1]);
        }
    }
    for (; done < path.size(); ++done) {
        jump(chooseVertex(words), path[done]);
    }
    x = atX;
    y = atY;
}

// The chaos-game walk: the pen goes to the start point, a first jump half-way towards vertex
// 0 is not drawn, then StepCount + 1 jumps half-way towards a vertex chosen at random among
// Points[0..2] (whatever PointCount is) are drawn as lines, one by one. The pen stays at the
// last point; the figure state is only read.
template <PenSurface Surface, RandomWords Random>
requires std::copyable<Random>
void walkGrave(const FigureState& state, Surface& surface, Random& random) {
    const auto& points = state.Points();
    const std::array<TPointRec, 3> vertices{points[0], points[1], points[2]};
    surface.moveTo(state.StartX(), state.StartY());
    std::int32_t x = HalfWay(state.StartX(), vertices[0].X);
    std::int32_t y = HalfWay(state.StartY(), vertices[0].Y);
    const std::int64_t jumps = std::int64_t{state.StepCount()} + 1;
    // Every point of the walk after the first jump is a half of an absolute value, so never
    // negative: with no vertex negative either, the sums need no sign.
    const bool nonNegative =
        std::all_of(vertices.begin(), vertices.end(),
                    [](const TPointRec& vertex) { return vertex.X >= 0 && vertex.Y >= 0; });
    const auto halfOfNonNegative = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(
            halfWayOfNonNegative(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)));
    };
    // The jumps are worked out a block at a time, from a copy of the source handed back at the
    // end, so that the walk's state stays in registers: the surface's calls cannot reach it.
    constexpr std::int64_t Block = 256;
    std::array<TPointRec, Block> path;
    Random words = random;
    for (std::int64_t done = 0; done < jumps; done += Block) {
        const std::span<TPointRec> block(path.data(),
                                         static_cast<std::size_t>(std::min(Block, jumps - done)));
        if (nonNegative) {
            walkPath(vertices, words, halfOfNonNegative, x, y, block);
        } else {
            walkPath(vertices, words, HalfWay, x, y, block);
        }
        if constexpr (PathSurface<Surface>) {
            surface.linesTo(block);
        } else {
            for (const TPointRec& point : block) {
                surface.lineTo(point.X, point.Y);
            }
        }
    }
    random = words;
}
