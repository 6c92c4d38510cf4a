/*
 * Finds the frame an X11 window manager puts round a window, as told in _NET_FRAME_EXTENTS. Before
 * mapping, frameExtentsBeforeMapping sends _NET_REQUEST_FRAME_EXTENTS on a separate connection and
 * waits, for a bounded time, for the property to change. After mapping, FrameWatch filters Qt's
 * native events. Once the window is mapped and the property is readable, it reports the frame once
 * through a queued call and deletes itself.
 */
#include "frontends/qt/X11FrameExtents.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <utility>
#include <xcb/xcb.h>

namespace {

// A connection of our own, so that waiting for the window manager's answer takes no event
// from Qt's.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

struct Free {
    // xcb replies are allocated with malloc, so they are released with free.
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using Owned = std::unique_ptr<Reply, Free>;

// only_if_exists is 0, so the atom is created if absent. A failed request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Owned<xcb_get_property_reply_t> property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t length) {
    return Owned<xcb_get_property_reply_t>(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, length), nullptr));
}

// Whether the window manager lists the atom in _NET_SUPPORTED on the root window.
bool supported(xcb_connection_t* x, xcb_window_t root, xcb_atom_t wanted) {
    const auto reply = property(x, root, atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, four for each 32-bit atom.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* x, xcb_window_t window, xcb_atom_t extents) {
    const auto reply = property(x, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        reply->value_len != 4) {
        return std::nullopt;
    }
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
    // bottom. Extents 4, 4, 24, 4 give QMargins(4, 24, 4, 4).
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

// Waits until the window's property changes, for at most wait.
bool propertyChanged(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                     std::chrono::milliseconds wait) {
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    while (xcb_connection_has_error(x) == 0) {
        // Drains what has arrived. Other events are dropped, which takes nothing from Qt, since
        // this connection is not Qt's.
        while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(x)}) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            // The high bit of response_type marks a sent event, so it is masked off.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify->window == window &&
                notify->atom == name) {
                return true;
            }
        }
        // The time left is truncated to whole milliseconds, so less than one counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd readable{xcb_get_file_descriptor(x), POLLIN, 0};
        // Waits until data arrives or the time is up; either way the loop drains again and checks
        // the time. A broken connection ends the loop with false.
        poll(&readable, 1, static_cast<int>(left.count()));
    }
    return false;
}

// Watches Qt's own connection for the window's mapping and its frame's being told; once
// both have happened it reports the frame and goes. It lives no longer than the window.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWindow& window, std::function<void(QMargins)> known)
        : QObject(&window), id(static_cast<xcb_window_t>(window.winId())),
          x(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
          extents(atom(x, "_NET_FRAME_EXTENTS")), report(std::move(known)) {
        // Sees the whole application's native events until the destructor removes it.
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }
    ~FrameWatch() override {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->removeNativeEventFilter(this);
        }
    }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        // Once a report is queued, later events are ignored until the watch is deleted.
        if (done || eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY &&
            reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id) {
            mapped = true;
            reportIfTold();
        } else if (type == XCB_PROPERTY_NOTIFY && mapped) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window == id && notify->atom == extents) {
                reportIfTold();
            }
        }
        return false; // Qt handles every event as usual
    }

private:
    void reportIfTold() {
        const std::optional<QMargins> frame = frameExtents(x, id, extents);
        // An absent or malformed property waits for the next notify.
        if (!frame) {
            return;
        }
        // Set before queuing, so that no second report is queued.
        done = true;
        // Reported once Qt has handled this event too, so that its idea of the frame is the
        // window manager's.
        QMetaObject::invokeMethod(
            this,
            [this, margins = *frame] {
                report(margins);
                deleteLater();
            },
            Qt::QueuedConnection);
    }

    xcb_window_t id;
    xcb_connection_t* x;
    xcb_atom_t extents;
    std::function<void(QMargins)> report;
    bool mapped = false;
    bool done = false;
};

} // namespace

std::optional<QMargins> frameExtentsBeforeMapping(const QWindow& window,
                                                  std::chrono::milliseconds wait) {
    // On other platforms no frame is known in advance.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return std::nullopt;
    }
    // Qt connects to the display that DISPLAY names; so do we.
    const Connection connection(xcb_connect(nullptr, nullptr));
    xcb_connection_t* x = connection.get();
    if (xcb_connection_has_error(x) != 0) {
        return std::nullopt;
    }
    // winId() creates the native window if there is none yet.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr));
    // The geometry reply also gives the root window that the request is sent to.
    if (!geometry) {
        return std::nullopt; // not a window on this display
    }
    const xcb_atom_t request = atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    // A window manager that does not list the request would give no answer to wait for.
    if (!supported(x, geometry->root, request)) {
        return std::nullopt;
    }
    const xcb_atom_t extents = atom(x, "_NET_FRAME_EXTENTS");
    const std::uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // X keeps one event mask per client on a window, so this selects property changes for this
    // connection only and leaves Qt's as it was.
    xcb_change_window_attributes(x, id, XCB_CW_EVENT_MASK, &propertyChanges);

    // The client message carries no data. Sent to the root with the substructure masks, it reaches
    // the window manager.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(x, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests; without the flush the window manager might not see this one before the
    // wait.
    xcb_flush(x);
    if (!propertyChanged(x, id, extents, wait)) {
        return std::nullopt;
    }
    return frameExtents(x, id, extents);
}

void whenFrameKnownAfterMapping(QWindow& window, std::function<void(QMargins)> known) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        new FrameWatch(window, std::move(known)); // owned by the window
    }
}
