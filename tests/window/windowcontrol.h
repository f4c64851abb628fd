// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QWidget>

// The control of that objectName in the window under test. A test that asks
// for a control the window does not have stops there, with the name, instead
// of crashing further on.
template <typename T = QWidget>
[[nodiscard]] T *control(const QString &name)
{
    QList<T *> found;
    for (QWidget *window : QApplication::topLevelWidgets())
        found += window->findChildren<T *>(name);
    if (found.size() != 1)
        qFatal("%lld controls of class %s named %s", static_cast<long long>(found.size()),
               T::staticMetaObject.className(), qPrintable(name));
    return found.constFirst();
}

// The objectName of the control that has the keyboard focus, for comparing in a
// test's failure message.
[[nodiscard]] inline QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}
