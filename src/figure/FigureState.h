#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class Shape;

struct TPointRec {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    bool operator==(const TPointRec&) const = default;
};

struct TLineRec {
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;

    bool operator==(const TLineRec&) const = default;
};

// The entry of Points or Lines at a count or index, which the tables keep as 32-bit signed
// numbers that are never negative.
constexpr std::size_t tableIndex(std::int32_t index) {
    return static_cast<std::size_t>(index);
}

// Everything the program remembers about the marked figure: the vertices, the lines
// recorded between them, the current point (first end of the open line Lines[LineCount]),
// the start point of the search, the step count and the snap marker while one exists.
//
// The tables start zero-filled and are never cleared; the counts only grow after the
// reset. Every change goes through one of the seven steps below.
class FigureState {
public:
    static constexpr std::int32_t PointCapacity = 1001;
    static constexpr std::int32_t LineCapacity = 10001;

    const std::array<TPointRec, PointCapacity>& Points() const { return points; }
    const std::array<TLineRec, LineCapacity>& Lines() const { return lines; }
    std::int32_t PointCount() const { return pointCount; }
    std::int32_t LineCount() const { return lineCount; }
    std::int32_t StartX() const { return startX; }
    std::int32_t StartY() const { return startY; }
    std::int32_t StepCount() const { return stepCount; }
    Shape* SnapMarker() const { return snapMarker; }

    TPointRec currentPoint() const;
    // True once every entry of Points is used: no further vertex can be recorded.
    bool pointsFull() const { return pointCount == PointCapacity; }

    // The seven steps.
    void reset();
    void recordVertex(TPointRec p);  // precondition: !pointsFull()
    void closeOpenLine(TPointRec p); // p becomes the current point
    void moveCurrentPoint(TPointRec p);
    void setStartPoint(TPointRec p);
    void setStepCount(std::int32_t n);
    void holdMarker(Shape* marker);

private:
    std::array<TPointRec, PointCapacity> points{};
    std::array<TLineRec, LineCapacity> lines{};
    std::int32_t pointCount = 0;
    std::int32_t lineCount = 0;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t stepCount = 0;
    Shape* snapMarker = nullptr;
};
