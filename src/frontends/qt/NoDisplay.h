#pragma once

// Makes a display that cannot be opened end the program with one line on standard error,
// naming the display it looked for, and exit status 1, instead of Qt's abort with its advice
// to reinstall. Call before the application object is made. Qt's messages while it starts
// its window system are held back until it has started and then shown as usual; when it
// cannot start, they give way to that one line.
void endCleanlyWithoutDisplay();
