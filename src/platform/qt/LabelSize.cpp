#include "platform/qt/LabelSize.h"

#include "platform/Label.h"

#include <QFontMetrics>

void sizeLabelToText(Label& label, const QFont& font) {
    const QFontMetrics metrics(font);
    const std::string& caption = label.Caption();
    const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    label.setBounds(label.Left(), label.Top(), metrics.horizontalAdvance(text), metrics.height());
}
