// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

// Watches every window that opens modally while a window test runs, so that
// none can leave the test waiting for an answer until its time-out. A message
// box that the test expects (see MessageBoxCatcher) is answered with OK; any
// other modal window is closed at once and kept as unexpected, and the test
// fails with what it said.
class DialogGuard : public QObject
{
public:
    DialogGuard();

    // What each unexpected window said since the last call.
    [[nodiscard]] QStringList takeUnexpected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_unexpected;
};
