#include "platform/qt/NoDisplay.h"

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

QByteArray displayReason() {
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QByteArray reason;
    if (x.isEmpty() && wayland.isEmpty()) {
        reason = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else {
        reason = "cannot open the display";
        if (!x.isEmpty()) {
            reason += " DISPLAY=" + x;
        }
        if (!wayland.isEmpty()) {
            reason += " WAYLAND_DISPLAY=" + wayland;
        }
    }
    if (const QByteArray platform = qgetenv("QT_QPA_PLATFORM"); !platform.isEmpty()) {
        reason += " (QT_QPA_PLATFORM=" + platform + ")";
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
