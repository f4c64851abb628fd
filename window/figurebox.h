// SPDX-License-Identifier: MIT
#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <optional>

class QMenu;

// A box for one figure. It edits as a line edit does, with no length limit,
// but keeps its undo history small: the line edit keeps 16 bytes for every
// character typed, pasted or deleted for as long as it lives, so each paste of
// a megabyte over the box's text would hold another 32 MB. Here an edit of
// many characters at once (a paste, a cut, deleting or typing over a long
// selection) is made in one step and undone from a copy of the text before it,
// and the history of the small edits is let go once it grows long.
class FigureBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit FigureBox(const QString &text, QWidget *parent = nullptr);

    // Characters an edit may remove and insert together and still go into the
    // line edit's own history; a larger one is made here.
    static constexpr qsizetype largeEdit = 256;
    // Characters the line edit's history may record before it is let go.
    static constexpr qsizetype historyLimit = 1024;

    // Types text at the cursor, over the selection, as a key does.
    void typeText(const QString &text);
    void undoEdit();
    void redoEdit();
    [[nodiscard]] bool canUndo() const;
    [[nodiscard]] bool canRedo() const;
    // The menu of the right mouse button: the line edit's own, its commands
    // that change the text made here. The caller owns it.
    [[nodiscard]] QMenu *createEditMenu();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The text with its cursor and the other end of the selection.
    struct State {
        QString text;
        int cursor = 0;
        int anchor = 0;
    };
    // A large edit, from the state before it to the text after it, or back.
    struct Step {
        State to;
        QString from;
    };

    void skipShaping();
    [[nodiscard]] State state() const;
    void restore(const State &state);
    [[nodiscard]] bool isLarge(qsizetype inserted) const;
    [[nodiscard]] bool handleKey(QKeyEvent *event);
    void replaceSelection(const QString &text);
    void replaceLarge(const QString &text);
    void pasteFrom(QClipboard::Mode mode);
    void cutSelection();
    void deleteSelection();
    void countEdit(const QString &text);
    void keepHistorySmall();

    std::optional<Step> m_undo;
    std::optional<Step> m_redo;
    QString m_shownText;      // the text before the edit being counted
    qsizetype m_recorded = 0; // characters in the line edit's history
};
