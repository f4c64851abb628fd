// SPDX-License-Identifier: MIT
#include "linewidget.h"

#include <QPainter>

#include <algorithm>

LineWidget::LineWidget(const QString &name, QLine line, QWidget *parent) : QWidget(parent), m_line(line)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint topLeft(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()));
    const QPoint bottomRight(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()));
    // A pixel to spare all round: on a scaled screen the pen reaches past the
    // line's own pixels and must not be cut off.
    setGeometry(QRect(topLeft, bottomRight).adjusted(-1, -1, 1, 1));
}

void LineWidget::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(m_line.translated(-pos()));
}
