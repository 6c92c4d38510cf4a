#pragma once

#include "Processes.h"

#include <QProcessEnvironment>
#include <QString>

// A session bus of the test's own. The accessibility bus and its registry start on it as
// they are asked for, so they belong to the bus's process group and stop with it.
class SessionBus {
public:
    explicit SessionBus(const QProcessEnvironment& environment);

    // Empty when the bus did not start.
    const QString& address() const { return busAddress; }

private:
    Started daemon;
    QString busAddress;
};
