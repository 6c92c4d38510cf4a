#include "frontends/qt/NoDisplay.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A message kept with copies of its context, whose strings may not outlive the call.
struct HeldMessage {
    QtMsgType type;
    int line;
    std::string file;
    std::string function;
    std::string category;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
bool holding = false;
QtMessageHandler shownBy = nullptr;

// Qt says so when no platform plugin would start; the display is what it could not open.
bool isPlatformFailure(QtMsgType type, const QString& text) {
    return type == QtFatalMsg && text.contains(QLatin1String("Qt platform plugin"));
}

// The display variables that the platforms Qt was told to try look at: DISPLAY for X11,
// WAYLAND_DISPLAY for Wayland, both when no platform was named.
std::vector<QByteArray> displayVariables(const QByteArray& platforms) {
    bool x11 = platforms.isEmpty();
    bool wayland = platforms.isEmpty();
    for (const QByteArray& entry : platforms.split(';')) {
        const QByteArray name = entry.split(':').front().trimmed(); // without its options
        x11 = x11 || name == "xcb";
        wayland = wayland || name.startsWith("wayland");
    }
    std::vector<QByteArray> names;
    if (x11) {
        names.emplace_back("DISPLAY");
    }
    if (wayland) {
        names.emplace_back("WAYLAND_DISPLAY");
    }
    return names;
}

QByteArray displayReason() {
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    const std::vector<QByteArray> names = displayVariables(platforms);
    QByteArray set;
    for (const QByteArray& name : names) {
        if (const QByteArray value = qgetenv(name.constData()); !value.isEmpty()) {
            set += " " + name + "=" + value;
        }
    }
    QByteArray reason;
    if (!set.isEmpty()) {
        reason = "cannot open the display" + set;
    } else if (names.size() == 2) {
        reason = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else if (names.size() == 1) {
        reason = "no display: " + names.front() + " is not set";
    } else {
        reason = "no display";
    }
    if (!platforms.isEmpty()) {
        reason += " (QT_QPA_PLATFORM=" + platforms + ")";
    }
    return reason;
}

void show(const std::vector<HeldMessage>& messages) {
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                         m.category.c_str());
        shownBy(m.type, context, m.text);
    }
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (isPlatformFailure(type, text)) {
        // Nothing of the program has run yet: end at once, without a core file.
        std::fprintf(stderr, "grabsuche: %s\n", displayReason().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldMutex);
    if (holding && type != QtFatalMsg) {
        held.push_back({type, context.line, context.file ? context.file : "",
                        context.function ? context.function : "",
                        context.category ? context.category : "", text});
        return;
    }
    // Any other fatal message ends the program as usual, after what was held.
    show(held);
    held.clear();
    shownBy(type, context, text);
}

// Run by the application object once its window system has started.
void showHeldMessages() {
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        holding = false;
        messages.swap(held);
    }
    qInstallMessageHandler(shownBy);
    show(messages);
}

} // namespace

void endCleanlyWithoutDisplay() {
    holding = true;
    shownBy = qInstallMessageHandler(holdWhileStarting);
    qAddPreRoutine(showHeldMessages);
}
