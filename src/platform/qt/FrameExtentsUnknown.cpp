#include "platform/qt/X11FrameExtents.h"

// Qt without X11 support: no window manager to ask, so the frame is not known before mapping.
std::optional<QMargins> frameExtentsBeforeMapping(const QWindow&, std::chrono::milliseconds) {
    return std::nullopt;
}
