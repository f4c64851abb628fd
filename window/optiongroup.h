// SPDX-License-Identifier: MIT
#pragma once

#include <QButtonGroup>

class QRadioButton;

// Option buttons of which exactly one is selected. The group is a single stop
// in the tab order, at the selected option, and the arrow keys move the
// selection round the group in the order the options were added, as on Windows.
class OptionGroup : public QButtonGroup
{
    Q_OBJECT

public:
    explicit OptionGroup(QObject *parent);

    void addOption(QRadioButton *option);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectNeighbour(QAbstractButton *from, qsizetype step);
    void keepTabStopOnSelected();
};
