// SPDX-License-Identifier: MIT
#include "lineeditaccessible.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

LineEditAccessible::LineEditAccessible(QLineEdit *lineEdit)
    : QAccessibleWidget(lineEdit, QAccessible::EditableText)
{
    addControllingSignal(u"textChanged(const QString&)"_s);
    addControllingSignal(u"returnPressed()"_s);
}

QLineEdit *LineEditAccessible::lineEdit() const { return qobject_cast<QLineEdit *>(object()); }

QString LineEditAccessible::shownText() const
{
    // Any echo mode other than Normal yields an empty string. The value, text ranges, character
    // count and character rectangles then all treat the text as empty.
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    // An empty shown text falls through to the widget's own text. A blank description falls back
    // to the placeholder.
    QString text = t == QAccessible::Value ? shownText() : QString();
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = lineEdit()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Replacing the whole text through replaceText keeps the read-only check and lets Undo restore
    // the old value.
    if (t == QAccessible::Value)
        replaceText(0, static_cast<int>(lineEdit()->text().size()), text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = lineEdit()->isReadOnly();
    // This matches shownText: whatever is not shown counts as a password.
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// A line edit has one selection at most; without one, both offsets are -1.
void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return lineEdit()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length, so offsets 2 to 5 select the three characters from 2.
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return lineEdit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { lineEdit()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    // mid clamps offsets past the end, so an out-of-range request yields what text there is.
    if (startOffset > endOffset)
        return {};
    return shownText().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const { return static_cast<int>(shownText().size()); }

// The line edit keeps where its text starts to itself; where the caret is it
// tells input methods, and the font gives the distance from there.
QRect LineEditAccessible::characterRect(int offset) const
{
    const QString shown = shownText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QLineEdit *edit = lineEdit();
    const QRectF caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const QFontMetricsF metrics(edit->font(), edit);
    // For example, with the caret centred at x 50 after "abcd", offset 2 starts at 50 +
    // advance("ab") − advance("abcd"). The rectangle is in the line edit's coordinates until it is
    // translated to screen coordinates.
    const qreal left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(edit->cursorPosition()));
    const QRect glyph =
        QRectF(left, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height()).toRect();
    return glyph.translated(edit->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the caret to the end first scrolls the line edit towards that end. Moving it back to
    // the start then brings the start into view and leaves the caret there.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

// The text carries no attributes, so one run without any covers all of it.
QString LineEditAccessible::attributes(int /*offset*/, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void LineEditAccessible::insertText(int offset, const QString &text) { replaceText(offset, offset, text); }

// Made as a user's edit over a selection, so that Undo takes it back.
void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    QLineEdit *edit = lineEdit();
    if (edit->isReadOnly())
        return;
    const int size = static_cast<int>(edit->text().size());
    const int start = std::clamp(startOffset, 0, size);
    // With a five-character text, (3, 9) becomes 3 to 5 and selects two characters. (4, 2) becomes
    // 4 to 4: nothing is selected, and the text goes in at 4.
    const int end = std::clamp(endOffset, start, size);
    if (end > start)
        edit->setSelection(start, end - start);
    else
        edit->setCursorPosition(start);
    // insert replaces the selection, or inserts at the caret, as typing does. The edit goes on the
    // undo stack.
    edit->insert(text);
}
