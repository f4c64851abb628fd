#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Answers every message box that opens while it lives with OK, and keeps what
// each one said, so that a test can go on past a modal message.
class MessageBoxCatcher : public QObject
{
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxCatcher();

    QList<Shown> shown;

private:
    void answer();

    QTimer m_timer;
};
