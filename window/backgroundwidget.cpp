#include "backgroundwidget.h"

#include <QPainter>

BackgroundWidget::BackgroundWidget(const QString &pictureFile, QSize clientSize, QWidget *parent)
    : QWidget(parent), m_picture(pictureFile), m_clientSize(clientSize)
{
}

void BackgroundWidget::paintEvent(QPaintEvent * /*event*/)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}
