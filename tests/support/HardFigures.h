#pragma once

#include "figure/FigureState.h"

#include <ostream>
#include <vector>

// Figures on the program's drawing area (Image1, 1409 x 817) that skipping black pixels must draw
// exactly as the plain painter does, and must not draw slower; the first is the benchmark's
// workload.
struct HardFigure {
    const char* name;
    std::vector<TPointRec> vertices; // recorded with left presses; missing ones read (0, 0)
    TPointRec start;
};

inline std::ostream& operator<<(std::ostream& out, const HardFigure& figure) {
    return out << figure.name;
}

inline const std::vector<HardFigure> hardFigures{
    {"Workload", {{100, 780}, {1300, 780}, {700, 90}}, {500, 500}},
    {"SmallTriangle", {{600, 400}, {631, 400}, {615, 373}}, {610, 390}},
    {"ThinTriangle", {{100, 400}, {1300, 406}, {700, 401}}, {640, 402}},
    {"Collinear", {{100, 100}, {700, 400}, {1300, 700}}, {200, 600}},
    {"TwoVertices", {{200, 700}, {1200, 300}}, {600, 600}},
    // Set by a right press while a left press holds the mouse.
    {"StartFarOutside", {{2, 814}, {1406, 810}, {703, 1}}, {-40000, 30000}},
};
