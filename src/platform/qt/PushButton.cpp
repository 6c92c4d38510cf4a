/*
 * Enables auto-default, so the focused button clicks on Enter.
 */
#include "platform/qt/PushButton.h"

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(true);
}
