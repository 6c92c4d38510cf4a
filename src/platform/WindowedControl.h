#pragma once

#include "platform/Control.h"

#include <cstdint>
#include <functional>
#include <utility>

// A control that is a window of its own: it lies above every painted control of its form and
// is shown by a native control of the front end, which follows its state. Among the windowed
// controls, TabOrder sets the order in which Tab moves the keyboard focus.
class WindowedControl : public Control {
public:
    explicit WindowedControl(Form& owner) : Control(owner, Layer::Windowed) {}

    std::int32_t TabOrder() const { return tabOrder; }
    void setTabOrder(std::int32_t order) { tabOrder = order; }

    // Whether a right press opens a context menu of the control's own.
    virtual bool hasContextMenu() const { return false; }

    // Called after each change of the control's state, so that the native control follows.
    void setOnStateChange(std::function<void()> observer) { stateObserver = std::move(observer); }

protected:
    void stateChanged() const {
        if (stateObserver) {
            stateObserver();
        }
    }

private:
    std::int32_t tabOrder = 0;
    std::function<void()> stateObserver;
};
