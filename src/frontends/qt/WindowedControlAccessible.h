#pragma once

#include <QAccessibleWidget>

class QAbstractButton;
class QScrollBar;

// A text interface with no text, for controls that show none to be read by range. Screen
// readers ask every object under the pointer where its text lies; such controls then answer
// with nothing instead of an error.
class NoTextAccessible : public QAccessibleTextInterface {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int /*startOffset*/, int /*endOffset*/) const override { return {}; }
    int characterCount() const override { return 0; }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

// What assistive technology sees of a push button: a button named by the control's spoken name
// (its caption), pressed by its press action. Its caption is its name, not text to be read by
// range.
class ButtonAccessible : public QAccessibleWidget, public NoTextAccessible {
public:
    explicit ButtonAccessible(QAbstractButton& button);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton& button() const;
};

// What assistive technology sees of a scroll bar: its position as its value, which a reader
// may also set.
class ScrollBarAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public NoTextAccessible {
public:
    explicit ScrollBarAccessible(QScrollBar& bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QScrollBar& bar() const;
};
