// SPDX-License-Identifier: MIT
// The background picture as the screen's density calls for it: on an ordinary
// screen the picture itself, pixel for pixel; on a screen scaled by two the copy
// of twice the size, pixel for pixel, not the small one blown up; at other
// scales the large copy resampled smoothly. CTest runs this once for each scale,
// which it passes in QT_SCALE_FACTOR, and again in FLENDRAX_EXPECTED_SCALE: Qt
// reads the one and the test the other, so a scale that never reached Qt (wine,
// for one, keeps QT_* variables from Windows programs) fails the test.

#include "backgroundwidget.h"

#include <QPainter>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize clientSize{641, 537};

qreal scaleOfThisRun()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("FLENDRAX_EXPECTED_SCALE").toDouble(&ok);
    return ok ? scale : 1;
}

QImage committed(const QString &name)
{
    QImage picture(u":/reference/"_s + name);
    picture.setDevicePixelRatio(1);
    return picture.convertToFormat(QImage::Format_RGB32);
}

// What the window should show at the given scale, in device pixels.
QImage expectedPicture(qreal scale)
{
    if (scale == 1)
        return committed(u"background.jpg"_s);
    QImage twice = committed(u"background@2x.jpg"_s);
    if (scale == 2)
        return twice;
    twice.setDevicePixelRatio(2);
    QImage resampled(QSizeF(twice.deviceIndependentSize() * scale).toSize(), QImage::Format_RGB32);
    resampled.setDevicePixelRatio(scale);
    QPainter painter(&resampled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), twice);
    painter.end();
    resampled.setDevicePixelRatio(1);
    return resampled;
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureSuitsTheScreen();
};

void ArtworkTest::pictureSuitsTheScreen()
{
    BackgroundWidget surface(clientSize, nullptr);
    surface.resize(clientSize);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    const qreal scale = scaleOfThisRun();
    QCOMPARE(surface.devicePixelRatio(), scale);

    QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    const QImage expected = expectedPicture(scale);
    QCOMPARE(shown.copy(QRect(QPoint(0, 0), expected.size())), expected);

    // Right of the picture and below it, the window's own color.
    const QRgb window = surface.palette().color(QPalette::Window).rgb();
    QCOMPARE(shown.pixel(expected.width(), expected.height() / 2), window);
    QCOMPARE(shown.pixel(expected.width() / 2, expected.height()), window);
}

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
