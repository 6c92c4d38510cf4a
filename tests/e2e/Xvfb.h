#pragma once

#include "Processes.h"

#include <QProcessEnvironment>
#include <QString>

// An X server of the test's own, 1920 x 1200 in true colour, on a display that Xvfb picks
// itself; stopped with the object.
class Xvfb {
public:
    Xvfb();

    // The display's name, such as ":1"; empty when the server did not start.
    const QString& display() const { return name; }
    // The system environment with DISPLAY set to this server and Qt on X11.
    QProcessEnvironment environment() const;

private:
    Started server;
    QString name;
};
