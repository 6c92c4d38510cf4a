/*
 * Starts a dbus-daemon and takes the first line it prints as its address.
 */
#include "SessionBus.h"

SessionBus::SessionBus(const QProcessEnvironment& environment)
    : daemon(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"},
             environment),
      busAddress(QString::fromLatin1(daemon.readLine())) {}
