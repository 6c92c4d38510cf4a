/*
 * Starts Xvfb with -displayfd 1 so that the server writes its chosen display number to standard
 * output, turns that number into the display name, and hands it to child programs through
 * environment().
 */
#include "Xvfb.h"

Xvfb::Xvfb(QSize screen)
    : server(QStringLiteral("Xvfb"),
             {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
              QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())},
             QProcessEnvironment::systemEnvironment()) {
    // Xvfb reports the display number it picked once it accepts clients.
    const QByteArray number = server.readLine();
    // An empty read leaves name empty, which display() reports as a server that did not start.
    if (!number.isEmpty()) {
        // A number read as "1" gives the name ":1".
        name = ':' + QString::fromLatin1(number);
    }
}

QProcessEnvironment Xvfb::environment() const {
    QProcessEnvironment x = QProcessEnvironment::systemEnvironment();
    x.insert(QStringLiteral("DISPLAY"), name);
    x.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return x;
}
