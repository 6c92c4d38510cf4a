/*
 * Serves a QLineEdit to assistive technology through Qt's widget, text and editable-text
 * interfaces, and keeps no text or selection of its own: every answer is read from the box and
 * every change is written to it. interface_cast hands out the two text interfaces. The selection
 * calls map onto the box's single selection, and every edit goes through replaceText. Character
 * rectangles come from Qt's cursor rectangle and the box's font metrics, and offsetAtPoint
 * searches them in order.
 */
#include "frontends/qt/EditBoxAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

EditBoxAccessible::EditBoxAccessible(QLineEdit& edit)
    : QAccessibleWidget(&edit, QAccessible::EditableText) {}

// The constructor passes the line edit as the widget, so this cast holds for as long as the
// interface exists.
QLineEdit& EditBoxAccessible::edit() const {
    return *static_cast<QLineEdit*>(widget());
}

// Without these two cases a query for the text interfaces would get only the plain widget's
// answer.
void* EditBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString EditBoxAccessible::text(QAccessible::Text t) const {
    // Value is the box's text; the name, description and the rest come from the widget.
    return t == QAccessible::Value ? edit().text() : QAccessibleWidget::text(t);
}

void EditBoxAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value) {
        edit().setText(text);
    } else {
        QAccessibleWidget::setText(t, text);
    }
}

QAccessible::State EditBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit().isReadOnly();
    state.readOnly = edit().isReadOnly();
    state.selectableText = true;
    return state;
}

// Only index 0 exists. Any other index, or a box with nothing selected, gives the empty range 0 to
// 0.
void EditBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && edit().hasSelectedText()) {
        *startOffset = edit().selectionStart();
        *endOffset = edit().selectionEnd();
    }
}

int EditBoxAccessible::selectionCount() const {
    return edit().hasSelectedText() ? 1 : 0;
}

// The box holds one selection, so adding one replaces the current one.
void EditBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        edit().deselect();
    }
}

void EditBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // Qt takes a start and a length: offsets 2 and 5 select the 3 characters from 2.
        edit().setSelection(startOffset, endOffset - startOffset);
    }
}

int EditBoxAccessible::cursorPosition() const {
    return edit().cursorPosition();
}

void EditBoxAccessible::setCursorPosition(int position) {
    edit().setCursorPosition(position);
}

QString EditBoxAccessible::text(int startOffset, int endOffset) const {
    // mid takes a start and a length, so offsets 1 and 4 on "abcdef" give "bcd".
    return edit().text().mid(startOffset, endOffset - startOffset);
}

int EditBoxAccessible::characterCount() const {
    return static_cast<int>(edit().text().size());
}

QRect EditBoxAccessible::characterRect(int offset) const {
    const QString text = edit().text();
    // There is no character outside the text, so an empty rectangle is returned.
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    // Measured from the cursor, which Qt places with the box's margins and scrolling; the
    // cursor line runs down the middle of the rectangle Qt gives for it.
    const QFontMetrics metrics(edit().font());
    const QRect cursor = edit().inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // origin is the x of the text's start: the cursor's centre minus the width of the text before
    // the cursor. With the cursor centred at 50 after text 30 pixels wide, the text starts at 20.
    const int origin = cursor.x() + cursor.width() / 2 -
                       metrics.horizontalAdvance(text.left(edit().cursorPosition()));
    const int left = metrics.horizontalAdvance(text.left(offset));
    const int right = metrics.horizontalAdvance(text.left(offset + 1)); // kerning included
    // The rectangle takes its top and height from the cursor, so it spans the line, and is then
    // moved into screen coordinates.
    const QRect local(origin + left, cursor.y(), right - left, cursor.height());
    return {edit().mapToGlobal(local.topLeft()), local.size()};
}

int EditBoxAccessible::offsetAtPoint(const QPoint& point) const {
    // The point is in screen coordinates, like characterRect's. The result is the first character
    // whose rectangle holds the point, or -1 if none does.
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

void EditBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Setting the cursor first to the end and then to the start has the box scroll each into view
    // in turn. It finishes with the cursor at the start.
    edit().setCursorPosition(endIndex);
    edit().setCursorPosition(startIndex);
}

QString EditBoxAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    // The box has one font and no language of its own: all its text is one run.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void EditBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void EditBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void EditBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    const int length = characterCount();
    // Offsets are clamped into the text with the end no lower than the start. On 5 characters, 3
    // to 9 becomes 3 to 5, and 4 to 2 becomes 4 to 4, an insertion.
    const int start = std::clamp(startOffset, 0, length);
    const int end = std::clamp(endOffset, start, length);
    edit().setText(edit().text().replace(start, end - start, text));
}
