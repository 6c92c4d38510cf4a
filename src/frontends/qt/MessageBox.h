#pragma once

#include <QString>

// Shows text in a modal box captioned with the application title, without icon, with one
// OK button that Enter and Escape both press, centred on the screen. Returns once closed.
void showMessage(const QString& text);
