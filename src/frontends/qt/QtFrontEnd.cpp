/*
 * Supplies the platform's font, text measurement and message box through Qt.
 */
#include "frontends/qt/QtFrontEnd.h"

#include "frontends/qt/MessageBox.h"
#include "frontends/qt/QtConversions.h"

#include <QFontMetrics>
#include <QString>

QFont qtFont(FontSpec font) {
    QFont shown(fromUtf8(font.family));
    shown.setStyleHint(QFont::SansSerif); // stands in where that font is missing
    shown.setPixelSize(font.pixelHeight);
    return shown;
}

TextExtent QtFrontEnd::measureText(FontSpec font, std::string_view text) const {
    const QFontMetrics metrics(qtFont(font));
    // The width is the advance of the whole string in that font; the height is the font's line
    // height, not the text's ink.
    return {metrics.horizontalAdvance(fromUtf8(text)), metrics.height()};
}

void QtFrontEnd::showMessage(std::string_view text) {
    ::showMessage(fromUtf8(text));
}
