#pragma once

#include <QMargins>
#include <QWindow>
#include <chrono>
#include <functional>
#include <optional>

// The frame that the X11 window manager will put round window, asked for before the window
// is mapped (_NET_REQUEST_FRAME_EXTENTS), so that the window can be placed and sized by its
// frame from the start. None when Qt does not run on X11, when no window manager offers the
// request, or when it has not answered within wait.
std::optional<QMargins> frameExtentsBeforeMapping(const QWindow& window,
                                                  std::chrono::milliseconds wait);

// Calls known once, with the frame that the X11 window manager has put round window, as soon
// as the window is mapped and the manager has told the frame (_NET_FRAME_EXTENTS), whether
// it told it before or after mapping. Never called when Qt does not run on X11 or no frame
// is told. Later changes of the frame, such as on maximising, are not reported.
void whenFrameKnownAfterMapping(QWindow& window, std::function<void(QMargins)> known);
