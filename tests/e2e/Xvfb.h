#pragma once

#include "Processes.h"

#include <QProcessEnvironment>
#include <QSize>
#include <QString>

// An X server of the test's own, with one screen of that size in true colour, on a display
// that Xvfb picks itself; stopped with the object.
class Xvfb {
public:
    explicit Xvfb(QSize screen = {1920, 1200});

    // The display's name, such as ":1"; empty when the server did not start.
    const QString& display() const { return name; }
    // The system environment with DISPLAY set to this server and Qt on X11.
    QProcessEnvironment environment() const;

private:
    Started server;
    QString name;
};
