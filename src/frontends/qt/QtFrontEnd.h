#pragma once

#include "platform/FrontEnd.h"

#include <QFont>

// The font of a window's texts in Qt: the family where it exists, otherwise a sans-serif, at
// that pixel height.
QFont qtFont(FontSpec font);

// What Qt gives a window that only a platform can: text measured with Qt's font metrics, and
// Qt's message box.
class QtFrontEnd : public FrontEnd {
public:
    TextExtent measureText(FontSpec font, std::string_view text) const override;
    void showMessage(std::string_view text) override;
};
