// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Makes the numeric keypad's decimal key type the locale's decimal separator in
// the line edits it watches, so a German user gets "," whatever the keyboard
// layout sends.
class DecimalKeyFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
