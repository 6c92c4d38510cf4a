#pragma once

#include "figure/FigureState.h"
#include "search/HalfWay.h"
#include "search/RandomSource.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The next path.size() points of the walk from at, each a jump half-way towards a vertex
// chosen at random; at ends at the last. A Point is a TPointRec or one in another form that
// jump takes, whose bytes are those of a TPointRec.
template <RandomWords Random, typename Point, typename Jump>
void walkPath(const std::array<Point, 3>& vertices, Random& words, Jump jump, Point& at,
              std::span<TPointRec> path) {
    Point point = at;
    const auto jumpTo = [&](std::int32_t chosen, TPointRec& to) {
        point = jump(point, vertices[static_cast<std::size_t>(chosen)]);
        static_assert(sizeof(Point) == sizeof(TPointRec));
        std::memcpy(static_cast<void*>(&to), &point, sizeof to);
    };
    std::size_t done = 0;
    if constexpr (PairedWords<Random>) {
        for (; done + 2 <= path.size(); done += 2) {
            const std::array<std::int32_t, 2> chosen = chooseTwoVertices(words);
            jumpTo(chosen[0], path[done]);
            jumpTo(chosen[1], path[done + 1]);
        }
    }
    for (; done < path.size(); ++done) {
        jumpTo(chooseVertex(words), path[done]);
    }
    at = point;
}

// The walk's jumps from at, handed to the surface a block at a time. They are worked out
// from a copy of the source handed back at the end, so that the walk's state stays in
// registers: the surface's calls cannot reach it.
template <PenSurface Surface, RandomWords Random, typename Point, typename Jump>
void walkInBlocks(const std::array<Point, 3>& vertices, Random& random, Jump jump, Point at,
                  std::int64_t jumps, Surface& surface) {
    Random words = random;
    constexpr std::int64_t Block = 256;
    std::array<TPointRec, Block> path;
    for (std::int64_t done = 0; done < jumps; done += Block) {
        const std::span<TPointRec> block(path.data(),
                                         static_cast<std::size_t>(std::min(Block, jumps - done)));
        walkPath(vertices, words, jump, at, block);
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
    const TPointRec first{HalfWay(state.StartX(), vertices[0].X),
                          HalfWay(state.StartY(), vertices[0].Y)};
    const std::int64_t jumps = std::int64_t{state.StepCount()} + 1;
    // Every point of the walk after the first jump is a half of an absolute value, so never
    // negative: with no vertex negative either, the sums need no sign, and both coordinates
    // take their half-ways at once.
    const bool nonNegative =
        std::all_of(vertices.begin(), vertices.end(),
                    [](const TPointRec& vertex) { return vertex.X >= 0 && vertex.Y >= 0; });
    if (nonNegative) {
        const auto pair = [](const TPointRec& point) {
            std::uint64_t packed = 0;
            static_assert(sizeof packed == sizeof point);
            std::memcpy(&packed, &point, sizeof packed);
            return packed;
        };
        walkInBlocks(
            std::array<std::uint64_t, 3>{pair(vertices[0]), pair(vertices[1]), pair(vertices[2])},
            random,
            [](std::uint64_t point, std::uint64_t vertex) {
                return halfWayOfNonNegativePairs(point, vertex);
            },
            pair(first), jumps, surface);
    } else {
        const auto halfWay = [](const TPointRec& point, const TPointRec& vertex) {
            return TPointRec{HalfWay(point.X, vertex.X), HalfWay(point.Y, vertex.Y)};
        };
        walkInBlocks(vertices, random, halfWay, first, jumps, surface);
    }
}
