#pragma once

#include <QScrollBar>

// A scroll bar that is a tab stop, takes the focus when clicked, and moves by keys the same
// way whatever its orientation: Left and Up by one small step back, Right and Down one
// forward, Page Up and Page Down by a large step, Home and End to the ends. (Qt's own is no
// tab stop and, horizontal, has Left and Right the wrong way round.)
class ScrollBar : public QScrollBar {
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
