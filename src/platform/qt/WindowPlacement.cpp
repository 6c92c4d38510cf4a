#include "platform/qt/WindowPlacement.h"

#include "platform/qt/FramePlacement.h"
#include "platform/qt/X11FrameExtents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// Window managers that answer the request for the frame do so within 1 to 15 ms; one that
// does not answer costs no more than this at start-up, and its frame is corrected later.
constexpr auto frameAnswerWait = 25ms;

QRect availableAround(const QWidget& window, QPoint point) {
    const QScreen* onScreen = QGuiApplication::screenAt(point);
    return (onScreen != nullptr ? onScreen : window.screen())->availableGeometry();
}

QRect clientFor(const QWidget& window, QRect designedFrame, QMargins frame, QSize smallestClient) {
    return clientGeometryFor(designedFrame, frame, smallestClient,
                             availableAround(window, designedFrame.topLeft()));
}

void placeOnX11(QWidget& window, QRect designedFrame, QSize smallestClient) {
    // Placed and sized before its native window exists, the window is placed by its frame's
    // corner, and the client area is first taken to fill the frame.
    const QRect unframed = clientFor(window, designedFrame, {}, smallestClient);
    window.move(unframed.topLeft());
    window.resize(unframed.size());
    window.winId();
    QWindow& native = *window.windowHandle();
    if (const auto told = frameExtentsBeforeMapping(native, frameAnswerWait)) {
        // Placed by its client area; the window manager keeps that in place as it adds the
        // frame.
        window.setGeometry(clientFor(window, designedFrame, *told, smallestClient));
        return;
    }
    whenFrameKnownAfterMapping(native, [&window, designedFrame, smallestClient](QMargins frame) {
        if ((window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
            return;
        }
        const QRect client = clientFor(window, designedFrame, frame, smallestClient);
        window.resize(client.size());
        window.windowHandle()->setFramePosition(client.topLeft() -
                                                QPoint(frame.left(), frame.top()));
    });
}

void placeOnWayland(QWidget& window, QRect designedFrame, QSize smallestClient) {
    window.winId();
    // Known here only where the program draws the frame itself.
    const QMargins frame = window.windowHandle()->frameMargins();
    window.resize(designedFrame.marginsRemoved(frame).size().expandedTo(smallestClient));
    const QSize output = window.screen()->availableGeometry().size();
    if (designedFrame.width() > output.width() || designedFrame.height() > output.height()) {
        window.setWindowState(Qt::WindowMaximized);
    }
}

} // namespace

void placeByFrame(QWidget& window, QRect designedFrame, QSize smallestClient) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        placeOnWayland(window, designedFrame, smallestClient);
    } else {
        placeOnX11(window, designedFrame, smallestClient);
    }
}
