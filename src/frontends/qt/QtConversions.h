#pragma once

#include "platform/PixelRect.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QtMath>
#include <string_view>

// Between the platform layer's types and Qt's.

inline QRect toQRect(const PixelRect& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline PixelRect toPixelRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The pixel a position lies in.
inline QPoint pixelAt(QPointF position) {
    return {qFloor(position.x()), qFloor(position.y())};
}
