// SPDX-License-Identifier: MIT
#include "backgroundwidget.h"

#include "rawimage.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize pictureSize{640, 428};

// The copy for ordinary screens is stored as raw pixels, so that the first
// frame has nothing to decode and no copy of it on the heap.
QImage ordinaryPicture() { return rawImage(u":/background.rgb32"_s, pictureSize, QImage::Format_RGB32); }

QImage doublePicture()
{
    QImage picture(u":/background@2x.jpg"_s);
    picture.setDevicePixelRatio(2);
    return picture;
}

} // namespace

BackgroundWidget::BackgroundWidget(QSize clientSize, QWidget *parent)
    : QWidget(parent), m_clientSize(clientSize)
{}

void BackgroundWidget::paintEvent(QPaintEvent * /*event*/)
{
    const qreal copy = devicePixelRatio() > 1 ? 2 : 1;
    if (m_picture.isNull() || m_picture.devicePixelRatio() != copy)
        m_picture = copy > 1 ? doublePicture() : ordinaryPicture();

    QPainter painter(this);
    // At a ratio of 1 or 2 the picture is copied pixel for pixel; on screens
    // scaled by other factors the larger copy is resampled smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), m_picture);
}
