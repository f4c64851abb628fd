// SPDX-License-Identifier: MIT
#include "figurebox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Whether a key types its text, as the line edit decides it.
bool typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The menu's command of that caption, if it has one.
QAction *menuAction(const QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == caption)
            return action;
    return nullptr;
}

} // namespace

FigureBox::FigureBox(const QString &text, QWidget *parent) : QLineEdit(text, parent), m_shownText(text)
{
    // textEdited comes before textChanged, while m_shownText still holds the
    // text before the edit.
    connect(this, &QLineEdit::textEdited, this, &FigureBox::countEdit);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) { m_shownText = now; });
}

// The line edit lays out and paints its whole text on every change, and
// measures it again on every paint: with a large paste in the box that is
// seconds a key. Figures need no shaping (no ligatures, no kerning), and
// without it that work takes half the time or less; scripts that need shaping
// are shaped all the same. Shaping is turned off whenever the box is given a
// font, as the window gives each box its own; not on construction, where the
// box still has its parent's font and turning it off would lay the text out
// once more, in a font it never shows.
void FigureBox::skipShaping()
{
    if (font().styleStrategy() & QFont::PreferNoShaping)
        return;
    QFont plain = font();
    plain.setStyleStrategy(QFont::StyleStrategy(plain.styleStrategy() | QFont::PreferNoShaping));
    setFont(plain);
}

void FigureBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        skipShaping();
    QLineEdit::changeEvent(event);
}

FigureBox::State FigureBox::state() const
{
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText())
        anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    return {text(), cursor, anchor};
}

void FigureBox::restore(const State &state)
{
    if (text() != state.text)
        setText(state.text);
    setSelection(state.anchor, state.cursor - state.anchor);
}

bool FigureBox::isLarge(qsizetype inserted) const { return selectionLength() + inserted > largeEdit; }

void FigureBox::typeText(const QString &text)
{
    replaceSelection(text);
    keepHistorySmall();
}

void FigureBox::replaceSelection(const QString &text)
{
    if (isLarge(text.size()))
        replaceLarge(text);
    else if (hasSelectedText() || !text.isEmpty())
        insert(text);
}

// Setting the text empties the line edit's history: the edit is undone from
// the state kept here instead.
void FigureBox::replaceLarge(const QString &text)
{
    const State before = state();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString after = before.text;
    after.replace(start, selectionLength(), text);
    setText(after);
    setCursorPosition(start + static_cast<int>(text.size()));
    m_undo = Step{before, after};
    m_redo.reset();
    m_recorded = 0;
}

void FigureBox::pasteFrom(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (isLarge(clip.size()))
        replaceLarge(clip);
    else if (mode == QClipboard::Clipboard)
        paste();
    else if (!clip.isEmpty() || hasSelectedText())
        insert(clip);
}

void FigureBox::cutSelection()
{
    if (!hasSelectedText())
        return;
    copy();
    deleteSelection();
}

// With no selection, the next character goes, as with the Delete key.
void FigureBox::deleteSelection()
{
    if (isLarge(0))
        replaceLarge({});
    else
        del();
}

bool FigureBox::canUndo() const { return isUndoAvailable() || (m_undo && text() == m_undo->from); }

bool FigureBox::canRedo() const { return isRedoAvailable() || (m_redo && text() == m_redo->from); }

// The small edits since the last large one go first, from the line edit's
// history; then the large one, if the text is still what it left.
void FigureBox::undoEdit()
{
    if (isUndoAvailable()) {
        undo();
    } else if (m_undo && text() == m_undo->from) {
        m_redo = Step{state(), m_undo->to.text};
        restore(m_undo->to);
        m_undo.reset();
    }
}

void FigureBox::redoEdit()
{
    if (isRedoAvailable()) {
        redo();
    } else if (m_redo && text() == m_redo->from) {
        m_undo = Step{state(), m_redo->to.text};
        restore(m_redo->to);
        m_redo.reset();
    }
}

// Counts what the line edit put in its history for an edit it made itself:
// a record for each character removed and each inserted.
void FigureBox::countEdit(const QString &text)
{
    const QStringView before(m_shownText);
    const QStringView after(text);
    const qsizetype shorter = std::min(before.size(), after.size());
    const qsizetype head = std::mismatch(before.begin(), before.begin() + shorter, after.begin()).first
        - before.begin();
    const qsizetype tail =
        std::mismatch(before.rbegin(), before.rbegin() + (shorter - head), after.rbegin()).first
        - before.rbegin();
    m_recorded += (before.size() - head - tail) + (after.size() - head - tail) + 1;
    m_redo.reset();
}

// Lets the line edit's history go once it has grown long; what is on screen,
// cursor and selection included, stays as it is.
void FigureBox::keepHistorySmall()
{
    if (m_recorded <= historyLimit)
        return;
    const State now = state();
    setText(now.text);
    restore(now);
    m_recorded = 0;
    m_undo.reset();
    m_redo.reset();
}

void FigureBox::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && handleKey(event))
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
    keepHistorySmall();
}

// The keys that may change many characters at once, in the order the line
// edit tries them; the others, and these when they change few, go to it.
bool FigureBox::handleKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo)) {
        undoEdit();
        return true;
    }
    if (event->matches(QKeySequence::Redo)) {
        redoEdit();
        return true;
    }
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy))
        return false;
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes what is selected elsewhere on X11.
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && QGuiApplication::clipboard()->supportsSelection();
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        cutSelection();
        return true;
    }
    const qsizetype length = text().size();
    if (event->matches(QKeySequence::DeleteEndOfLine) && length - cursorPosition() > largeEdit) {
        setSelection(cursorPosition(), static_cast<int>(length) - cursorPosition());
        cutSelection();
        return true;
    }
    if (event->matches(QKeySequence::DeleteCompleteLine) && length > largeEdit) {
        selectAll();
        cutSelection();
        return true;
    }
    if (event->matches(QKeySequence::Delete)) {
        if (!isLarge(0))
            return false;
        deleteSelection();
        return true;
    }
    // Ctrl+Backspace deletes the word before the cursor where it is no
    // standard key too.
    const bool startOfWord = event->matches(QKeySequence::DeleteStartOfWord);
    const bool wordBack = startOfWord
        || (event->key() == Qt::Key_Backspace && event->modifiers().testFlag(Qt::ControlModifier));
    if ((wordBack || event->matches(QKeySequence::DeleteEndOfWord)) && length > largeEdit) {
        if (wordBack)
            cursorWordBackward(true);
        else
            cursorWordForward(true);
        if (hasSelectedText() || !startOfWord)
            deleteSelection();
        return true;
    }
    if (!isLarge(0))
        return false;
    if (event->key() == Qt::Key_Backspace && !event->modifiers().testFlag(Qt::ControlModifier)) {
        deleteSelection();
        return true;
    }
    if (typesText(event)) {
        replaceLarge(event->text());
        return true;
    }
    return false;
}

void FigureBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (!isReadOnly() && !commit.isEmpty() && event->preeditString().isEmpty()
        && event->replacementLength() == 0 && isLarge(commit.size())) {
        replaceLarge(commit);
        event->accept();
    } else {
        QLineEdit::inputMethodEvent(event);
    }
    keepHistorySmall();
}

// The middle button pastes what is selected elsewhere, on X11.
void FigureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!isReadOnly() && event->button() == Qt::MiddleButton && clipboard->supportsSelection()
        && clipboard->text(QClipboard::Selection).size() > largeEdit) {
        deselect();
        replaceLarge(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    keepHistorySmall();
}

// A large text dropped from elsewhere goes in at the drop, as the line edit
// would put it; one dragged within the box stays where it is.
void FigureBox::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text();
    if (isReadOnly() || dropped.size() + (event->source() == this ? selectionLength() : 0) <= largeEdit) {
        QLineEdit::dropEvent(event);
        keepHistorySmall();
        return;
    }
    if (event->source() == this) {
        event->ignore();
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    replaceLarge(dropped);
}

QMenu *FigureBox::createEditMenu()
{
    QMenu *menu = createStandardContextMenu();
    // Each command that changes the text is swapped for one made here, with
    // the same caption, icon and shortcut shown.
    const auto swap = [&](const char *caption, auto command, std::optional<bool> enabled = {}) {
        QAction *standard = menuAction(menu, QLineEdit::tr(caption));
        if (!standard)
            return;
        auto *action = new QAction(standard->icon(), standard->text(), menu);
        action->setEnabled(enabled.value_or(standard->isEnabled()));
        connect(action, &QAction::triggered, this, [this, command] {
            command();
            keepHistorySmall();
        });
        menu->insertAction(standard, action);
        menu->removeAction(standard);
        delete standard;
    };
    swap(
        "&Undo", [this] { undoEdit(); }, canUndo());
    swap(
        "&Redo", [this] { redoEdit(); }, canRedo());
    swap("Cu&t", [this] { cutSelection(); });
    swap("&Paste", [this] { pasteFrom(QClipboard::Clipboard); });
    swap("Delete", [this] { deleteSelection(); });
    return menu;
}

void FigureBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createEditMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
