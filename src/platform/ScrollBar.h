#pragma once

#include "platform/WindowedControl.h"

#include <cstdint>
#include <functional>

// The moves a user makes on a scroll bar, whatever the device: an arrow button or arrow key
// (by SmallChange), the track beside the thumb or Page Up and Page Down (by LargeChange), and
// Home and End (to Min and Max).
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, Top, Bottom };

// A horizontal scroll bar holding a position between Min and Max. Every new position is
// clamped to that range, and the change event is raised only when the position actually
// changes.
class ScrollBar : public WindowedControl {
public:
    using WindowedControl::WindowedControl;

    std::int32_t Min() const { return minimum; }
    std::int32_t Max() const { return maximum; }
    std::int32_t Position() const { return position; }
    std::int32_t SmallChange() const { return smallChange; }
    std::int32_t LargeChange() const { return largeChange; }
    std::int32_t PageSize() const { return pageSize; }

    // Sets the range and the steps; the position is clamped to the new range. Raises no change
    // event: it is how a window sets its scroll bar up.
    void setParams(std::int32_t min, std::int32_t max, std::int32_t small, std::int32_t large);
    // Moves the bar to p, clamped to Min .. Max (a dragged thumb gives the full position).
    void setPosition(std::int32_t p);
    void scroll(ScrollCode code);

    void setOnChange(std::function<void()> handler) { changed = std::move(handler); }
    // Its menu of the moves: here, to either end, a page or a step either way.
    bool hasContextMenu() const override { return true; }

    void accept(ControlVisitor& visitor) const override;

private:
    std::int32_t minimum = 0;
    std::int32_t maximum = 100;
    std::int32_t position = 0;
    std::int32_t smallChange = 1;
    std::int32_t largeChange = 1;
    std::int32_t pageSize = 0;
    std::function<void()> changed;
};
