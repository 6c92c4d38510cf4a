#pragma once

#include <QByteArray>
#include <QMargins>
#include <QRect>
#include <functional>
#include <vector>

// Direct requests to an X server, for what xdotool cannot do. display names the server, such
// as ":1"; each call opens its own connection and closes it again.

// Asks a top-level window to close, as a window manager's close button does
// (WM_DELETE_WINDOW). False when the display cannot be opened.
bool askToClose(const QByteArray& display, unsigned long window);

// Sends the window a ping (_NET_WM_PING) and waits for the program to answer it. The program
// answers as it reads its events in order, so an answer means it has taken in every event
// sent before and is not stuck. False when no answer came within timeoutMs.
bool answersPing(const QByteArray& display, unsigned long window, int timeoutMs);

// The shown top-level windows that a window manager would manage, such as dialogs; menus
// and other popups are left out.
std::vector<unsigned long> shownTopLevelWindows(const QByteArray& display);

// Where the window's client area lies on the screen; null when there is no such window.
QRect clientOnScreen(const QByteArray& display, unsigned long window);

// The frame that the window manager has put round the window (_NET_FRAME_EXTENTS); no margins
// when it has told none.
QMargins frameExtents(const QByteArray& display, unsigned long window);

// The class part of the window's WM_CLASS, by which docks match it to its desktop entry.
QByteArray windowClass(const QByteArray& display, unsigned long window);

// Whether a window manager has taken over the screen (_NET_SUPPORTING_WM_CHECK).
bool windowManagerRunning(const QByteArray& display);
// How many top-level windows were shown (mapped) while action ran, even ones closed again
// before it returned; -1 when the display cannot be opened.
int windowsShownWhile(const QByteArray& display, const std::function<void()>& action);
