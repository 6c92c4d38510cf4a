#pragma once

#include <QString>

// The title the desktop shows for the program, derived from its executable: the file name
// without its folder and without everything from its first dot on, every letter after the
// first in lower case ("/usr/bin/GrabSuche.bin" gives "Grabsuche").
QString applicationTitle(const QString& executablePath);
