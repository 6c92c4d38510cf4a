#include "frontends/qt/X11FrameExtents.h"

// Qt without X11 support: no window manager to ask, so the frame is not known before mapping.
std::optional<QMargins> frameExtentsBeforeMapping(const QWindow&, std::chrono::milliseconds) {
    return std::nullopt;
}

// Nor is it told after mapping.
void whenFrameKnownAfterMapping(QWindow&, std::function<void(QMargins)>) {}
