#pragma once

#include <QPushButton>

// A push button that clicks on Enter and Return while it has the focus, as it does on Space;
// Qt's own does that only inside dialogs.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent);
};
