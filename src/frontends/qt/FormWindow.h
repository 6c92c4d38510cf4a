#pragma once

#include <QScrollArea>

class Form;
class SurfaceWidget;

// Shows a Form as a top-level Qt window: its caption and font, a client area that is a
// SurfaceWidget painting the painted controls, with a Qt widget above it for each windowed
// control (NativeControls), placed by the form's frame. Made smaller than its controls'
// extent, the client area scrolls. The window itself never takes the focus, so Tab moves only
// among the windowed controls; a character typed while it has the focus goes to the form.
class FormWindow : public QScrollArea {
public:
    // The form must outlive the window.
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    Form& form() { return shownForm; }
    // The client area, which holds the windowed controls' widgets.
    SurfaceWidget& surface() { return *surfaceWidget; }

    // Places and sizes the window, before it is first shown, so that its frame covers
    // frame; the client area stays no smaller than the scrollable area (placeByFrame tells
    // how on X11 and on Wayland).
    void placeFrame(QRect frame);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void fitScrollRangeToControls();
    void updateShownArea();

    Form& shownForm;
    SurfaceWidget* surfaceWidget;
};
