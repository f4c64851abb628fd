// SPDX-License-Identifier: MIT
#include "dialogguard.h"

#include "messageboxcatcher.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <utility>

using namespace Qt::Literals::StringLiterals;

// The filter sits on the whole application, so the Show event of every object passes through it
// while the guard lives.
DialogGuard::DialogGuard() { qApp->installEventFilter(this); }

// std::exchange returns the list and leaves it empty, so each call reports only windows seen since
// the last call.
QStringList DialogGuard::takeUnexpected() { return std::exchange(m_unexpected, {}); }

// A modal window is shown before its event loop runs; it is answered from
// within that loop.
bool DialogGuard::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWidget *>(watched);
    // Only the showing of a modal top-level widget is handled. Every path returns false, so the
    // event always goes on to the window.
    if (event->type() != QEvent::Show || !window || !window->isWindow() || !window->isModal())
        return false;

    auto *box = qobject_cast<QMessageBox *>(window);
    // An expected message box is recorded, then answered with OK, or rejected if it has no OK
    // button.
    if (const MessageBoxCatcher *catcher = MessageBoxCatcher::current(); box && catcher) {
        catcher->record({box->icon(), box->text(), box->standardButtons()});
        QTimer::singleShot(0, box, [box] {
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        return false;
    }

    // Each unexpected window is noted as its class, its quoted title and any message-box text, and
    // is then rejected or closed.
    m_unexpected.append(u"%1 \"%2\": %3"_s.arg(QString::fromLatin1(window->metaObject()->className()),
                                               window->windowTitle(), box ? box->text() : QString()));
    QTimer::singleShot(0, window, [window] {
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    });
    return false;
}
