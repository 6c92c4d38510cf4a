/*
 * Sizes a label to fit its caption in a font: advance width by line height, position unchanged.
 */
#include "platform/qt/LabelSize.h"

#include "platform/Label.h"

#include <QFontMetrics>

void sizeLabelToText(Label& label, const QFont& font) {
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(label.Caption());
    label.setBounds(label.Left(), label.Top(), metrics.horizontalAdvance(text), metrics.height());
}
