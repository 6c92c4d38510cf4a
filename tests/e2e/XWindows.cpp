/*
 * Answers questions about windows on a named X display, and sends them window-manager messages,
 * for the end-to-end tests. Each function opens its own connection with connect, whose deleter
 * closes it on every return, so calls share no state but the process-wide error handler. When the
 * display cannot be opened, each returns its empty answer: false, an empty list, rectangle,
 * margins or name, or -1.
 */
#include "XWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <memory>
#include <poll.h>

namespace {

// Deleter for Connection, so that a connection is closed however the function holding it returns.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<Display, DisplayCloser>;

// A window may vanish between two requests; the error that brings is no failure here.
int ignoreError(Display* /*display*/, XErrorEvent* /*error*/) {
    // Replacing Xlib's default handler, which would end the test process, lets a request on a
    // vanished window just fail through its return value.
    return 0;
}

Connection connect(const QByteArray& display) {
    // The handler is process-wide and is set before each open, so it covers every connection these
    // helpers make.
    XSetErrorHandler(ignoreError);
    return Connection(XOpenDisplay(display.constData()));
}

// A property of 32-bit items, as Xlib hands them: in longs. Empty when it is not set.
std::vector<long> property(Display* x, Window window, const char* name, Atom type) {
    std::vector<long> items;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Asks for at most 64 items and keeps them only when their type is the one wanted and their
    // format is 32; on 64-bit systems Xlib stores each such item in a long, which is why they are
    // read as longs.
    if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 64, False, type, &actualType,
                           &format, &count, &after, &data) == Success &&
        actualType == type && format == 32) {
        const auto* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    XFree(data);
    return items;
}

} // namespace

// Asks the window to close as a window manager's close button would, with WM_DELETE_WINDOW in a
// WM_PROTOCOLS message; true means only that the message was sent, not that the window closed.
bool askToClose(const QByteArray& display, unsigned long window) {
    const Connection connection = connect(display);
    if (!connection) {
        return false;
    }
    Display* x = connection.get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(x, window, False, NoEventMask, &event) != 0;
    // Without the sync the message could still sit in Xlib's buffer when the connection closes on
    // return.
    XSync(x, False);
    return sent;
}

bool answersPing(const QByteArray& display, unsigned long window, int timeoutMs) {
    const Connection connection = connect(display);
    if (!connection) {
        return false;
    }
    Display* x = connection.get();
    const Window root = DefaultRootWindow(x);
    // The answer is sent to the root window, for its structure listeners.
    XSelectInput(x, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(x, "_NET_WM_PING", False);
    // Each call sends a new token, 1 then 2 and so on, and only an answer carrying this token
    // counts.
    static long token = 0;
    ++token;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = token;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // Queued events are drained first, since poll does not report events Xlib has already read
        // off the socket.
        while (XPending(x) > 0) {
            XEvent answer;
            XNextEvent(x, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                answer.xclient.data.l[0] == static_cast<long>(ping) &&
                answer.xclient.data.l[1] == token) {
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        // Waits on the socket for the time left, say 300 ms when 200 ms of a 500 ms timeout are
        // gone; the loop then reads what came, or returns false once no time is left.
        pollfd readable{ConnectionNumber(x), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

// Lists the root's children that are viewable and not override-redirect, which leaves out menus
// and tooltips; under a reparenting window manager these are its frames rather than the programs'
// own windows.
std::vector<unsigned long> shownTopLevelWindows(const QByteArray& display) {
    std::vector<unsigned long> shown;
    const Connection connection = connect(display);
    if (!connection) {
        return shown;
    }
    Display* x = connection.get();
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count) == 0) {
        return shown;
    }
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(x, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && attributes.override_redirect == False) {
            shown.push_back(children[i]);
        }
    }
    XFree(children);
    return shown;
}

// The window's inside in root coordinates: its origin translated to the root, with its own width
// and height, so any frame around it is left out; empty when the window is gone.
QRect clientOnScreen(const QByteArray& display, unsigned long window) {
    const Connection connection = connect(display);
    if (!connection) {
        return {};
    }
    Display* x = connection.get();
    XWindowAttributes attributes;
    int left = 0;
    int top = 0;
    Window child = 0;
    if (XGetWindowAttributes(x, window, &attributes) == 0 ||
        XTranslateCoordinates(x, window, attributes.root, 0, 0, &left, &top, &child) == 0) {
        return {};
    }
    return {left, top, attributes.width, attributes.height};
}

QMargins frameExtents(const QByteArray& display, unsigned long window) {
    const Connection connection = connect(display);
    if (!connection) {
        return {};
    }
    const std::vector<long> e =
        property(connection.get(), window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // Any other item count means the property is unset or malformed; otherwise the items are
    // reordered into QMargins' left, top, right, bottom.
    if (e.size() != 4) {
        return {};
    }
    // left, right, top, bottom
    return {static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
            static_cast<int>(e[3])};
}

// Returns only the class part of WM_CLASS, freeing both strings; empty when the window has no
// class hint.
QByteArray windowClass(const QByteArray& display, unsigned long window) {
    const Connection connection = connect(display);
    XClassHint hint{};
    if (!connection || XGetClassHint(connection.get(), window, &hint) == 0) {
        return {};
    }
    const QByteArray name(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

// A window manager following the Extended Window Manager Hints sets this property on the root, so
// its presence is taken as one running.
bool windowManagerRunning(const QByteArray& display) {
    const Connection connection = connect(display);
    return connection && !property(connection.get(), DefaultRootWindow(connection.get()),
                                   "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)
                              .empty();
}

// Counts the windows that are not override-redirect and are mapped on the root while action runs.
int windowsShownWhile(const QByteArray& display, const std::function<void()>& action) {
    const Connection connection = connect(display);
    if (!connection) {
        return -1;
    }
    Display* x = connection.get();
    // The server tells its structure listeners of every window mapped on the root.
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    // Syncing before the action puts the event selection in effect first, so no map the action
    // makes is missed.
    XSync(x, False);
    action();
    // Syncing after it makes the server report every map it had processed by then, so those events
    // are queued before counting; maps made later are not counted.
    XSync(x, False);
    int shown = 0;
    while (XPending(x) > 0) {
        XEvent event;
        XNextEvent(x, &event);
        if (event.type == MapNotify && event.xmap.override_redirect == False) {
            ++shown;
        }
    }
    return shown;
}
