#include "frontends/qt/WindowPlacement.h"

#include "frontends/qt/FramePlacement.h"
#include "frontends/qt/X11FrameExtents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <optional>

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

// On X11, and on any other platform where the program places its window.
void placeOnX11(QWidget& window, QRect designedFrame, QSize smallestClient) {
    // Placed and sized before its native window exists, the window is placed by its frame's
    // corner, and the client area is first taken to fill the frame.
    const QRect unframed = clientFor(window, designedFrame, {}, smallestClient);
    window.move(unframed.topLeft());
    window.resize(unframed.size());
    window.winId();
    QWindow& native = *window.windowHandle();
    std::optional<QMargins> known = frameExtentsBeforeMapping(native, frameAnswerWait);
    if (!known && !native.frameMargins().isNull()) {
        known = native.frameMargins(); // a platform that knows its frame from the start
    }
    if (known) {
        // Placed by its client area; the window manager keeps that in place as it adds the
        // frame.
        window.setGeometry(clientFor(window, designedFrame, *known, smallestClient));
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

// Sizes a window so that its frame has the designed size, once it is shown: only then has the
// program's own decoration, where it draws one, been made.
class SizeByFrameOnceShown : public QObject {
public:
    SizeByFrameOnceShown(QWidget& shown, QSize designedFrame, QSize smallestClient)
        : QObject(&shown), window(shown), frameSize(designedFrame), smallest(smallestClient) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            window.removeEventFilter(this);
            // The native window is shown just after this event.
            QMetaObject::invokeMethod(
                this, [this] { sizeByFrame(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void sizeByFrame() {
        if ((window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
            const QMargins frame = window.windowHandle()->frameMargins();
            window.resize(
                QRect(QPoint(), frameSize).marginsRemoved(frame).size().expandedTo(smallest));
        }
        deleteLater();
    }

    QWidget& window;
    QSize frameSize;
    QSize smallest;
};

void placeOnWayland(QWidget& window, QRect designedFrame, QSize smallestClient) {
    // Until the frame is known, the client area takes the designed size.
    window.resize(designedFrame.size().expandedTo(smallestClient));
    const QSize output = window.screen()->availableGeometry().size();
    if (designedFrame.width() > output.width() || designedFrame.height() > output.height()) {
        window.setWindowState(Qt::WindowMaximized);
    }
    new SizeByFrameOnceShown(window, designedFrame.size(), smallestClient); // owned by the window
}

} // namespace

void placeByFrame(QWidget& window, QRect designedFrame, QSize smallestClient) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        placeOnWayland(window, designedFrame, smallestClient);
    } else {
        placeOnX11(window, designedFrame, smallestClient);
    }
}
