// SPDX-License-Identifier: MIT
#include "optiongroup.h"

#include <QKeyEvent>
#include <QRadioButton>

OptionGroup::OptionGroup(QObject *parent) : QButtonGroup(parent)
{
    connect(this, &QButtonGroup::buttonToggled, this, &OptionGroup::keepTabStopOnSelected);
}

void OptionGroup::addOption(QRadioButton *option)
{
    addButton(option);
    option->installEventFilter(this);
    keepTabStopOnSelected();
}

bool OptionGroup::eventFilter(QObject *watched, QEvent *event)
{
    auto *option = qobject_cast<QAbstractButton *>(watched);
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            selectNeighbour(option, -1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            selectNeighbour(option, 1);
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A press that ends off the option focuses it without selecting it;
        // the tab stop must not stay there.
        keepTabStopOnSelected();
    }
    return QButtonGroup::eventFilter(watched, event);
}

void OptionGroup::selectNeighbour(QAbstractButton *from, qsizetype step)
{
    const QList<QAbstractButton *> options = buttons();
    const qsizetype count = options.size();
    const qsizetype next = (options.indexOf(from) + step + count) % count;
    QAbstractButton *target = options.at(next);
    target->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    target->click();
}

// Qt gives the tab stop to whichever option last had the focus; here it follows
// the selection, so Tab always lands on the selected option.
void OptionGroup::keepTabStopOnSelected()
{
    const QList<QAbstractButton *> options = buttons();
    for (QAbstractButton *option : options)
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
