#pragma once

#include <QScrollBar>

class ScrollBar;

// The native control of a ScrollBar: a tab stop that takes the focus when clicked. Its keys
// move the model, the same way whatever the orientation (Left and Up one small step back,
// Right and Down one forward, Page Up and Page Down a large step, Home and End to the ends);
// Qt's own is no tab stop and, horizontal, has Left and Right the wrong way round. Its arrows,
// track and thumb are Qt's; the positions they reach go to the model.
class QtScrollBar : public QScrollBar {
public:
    // The model must outlive the widget.
    QtScrollBar(ScrollBar& model, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScrollBar& bar;
};
