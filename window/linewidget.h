// SPDX-License-Identifier: MIT
#pragma once

#include <QLine>
#include <QWidget>

// One straight line drawn on the window, one pixel wide in the window-text
// color. It covers little more than the rectangle round the line and lets the
// mouse through to whatever lies beneath.
class LineWidget : public QWidget
{
    Q_OBJECT

public:
    LineWidget(const QString &name, QLine line, QWidget *parent);

    // The end points, in the parent's coordinates.
    [[nodiscard]] QLine line() const { return m_line; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine m_line;
};
