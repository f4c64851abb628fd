// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMessageBox>

// Expects message boxes: while it lives, the DialogGuard of the test answers
// every message box that opens with OK and keeps here what each one said, so
// that a test can go on past a modal message and check it.
class MessageBoxCatcher
{
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxCatcher();
    ~MessageBoxCatcher();
    MessageBoxCatcher(const MessageBoxCatcher &) = delete;
    MessageBoxCatcher &operator=(const MessageBoxCatcher &) = delete;

    // The catcher made last of those that live, if any.
    [[nodiscard]] static const MessageBoxCatcher *current();

    [[nodiscard]] const QList<Shown> &shown() const { return m_shown; }
    void record(const Shown &message) const { m_shown.append(message); }

private:
    const MessageBoxCatcher *m_previous;
    mutable QList<Shown> m_shown; // also for a catcher declared const
};
