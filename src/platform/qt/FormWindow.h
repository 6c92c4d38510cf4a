#pragma once

#include "platform/Form.h"

#include <QScrollArea>
#include <functional>
#include <utility>

class SurfaceWidget;

using KeyPressHandler = std::function<void(char32_t key)>;

// A top-level window whose client area is a SurfaceWidget showing form(); windowed controls
// are created on client(). Made smaller than its controls' extent, the client area scrolls.
// The window itself never takes the focus, so Tab moves only among the windowed controls.
class FormWindow : public QScrollArea {
public:
    FormWindow();
    ~FormWindow() override;

    // The painted controls' host.
    Form& form() { return clientForm; }
    // The parent of the windowed controls.
    QWidget& client();
    SurfaceWidget& surface() { return *surfaceWidget; }

    // Receives each character typed while the window itself, and none of its controls,
    // has the focus.
    void setOnKeyPress(KeyPressHandler handler) { keyPress = std::move(handler); }

    // Makes the scrollable area just large enough for every control made so far.
    void fitScrollRangeToControls();
    // Places and sizes the window, before it is first shown, so that its frame covers
    // frame; the client area stays no smaller than the scrollable area (placeByFrame tells
    // how on X11 and on Wayland).
    void placeFrame(QRect frame);

    // Wraps a handler of a windowed control so that what it draws is repainted once it
    // has returned.
    template <typename Handler> auto repaintingAfter(Handler handler) {
        return [this, handler] {
            handler();
            updateInvalidArea();
        };
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateInvalidArea();

    Form clientForm;
    SurfaceWidget* surfaceWidget;
    KeyPressHandler keyPress;
};
