// SPDX-License-Identifier: MIT
// The program's style draws exactly what Fusion draws, with less work: the
// group-box frame comes from the raw copy the build made of Fusion's own
// picture, a box's frame is drawn clipped to the box, and an extension
// button's icon is made only when it is drawn or measured.

#include "lazyicon.h"
#include "leanstyle.h"
#include "rawimage.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Sample { TitledFrame, UntitledFrame, CheckableFrame, Box, FocusedBox };

// A control of each kind the program shows, as it shows it.
std::unique_ptr<QWidget> sample(Sample kind)
{
    std::unique_ptr<QWidget> widget;
    switch (kind) {
    case Sample::TitledFrame:
    case Sample::UntitledFrame:
    case Sample::CheckableFrame: {
        auto frame = std::make_unique<QGroupBox>(
            kind == Sample::UntitledFrame ? QString() : u"How much money do you want to make?"_s);
        frame->setCheckable(kind == Sample::CheckableFrame);
        new QRadioButton(u"Pay for vinyl."_s, frame.get());
        frame->resize(521, 49);
        widget = std::move(frame);
        break;
    }
    case Sample::Box:
    case Sample::FocusedBox:
        widget = std::make_unique<QLineEdit>(u"12.5"_s);
        widget->resize(97, 25);
        break;
    }
    return widget;
}

// The control drawn in a window of its own, which holds the focus unless the
// control is to have it; a null image if the window never gets that far.
QImage drawn(QWidget &control, QStyle *style, bool focused)
{
    QWidget window;
    window.setFocusPolicy(Qt::StrongFocus);
    control.setParent(&window);
    control.setStyle(style);
    for (QWidget *child : control.findChildren<QWidget *>())
        child->setStyle(style);
    window.show();
    window.activateWindow();
    QWidget *focus = focused ? &control : &window;
    QImage image;
    if (QTest::qWaitForWindowActive(&window)) {
        focus->setFocus();
        if (QTest::qWaitFor([&] { return focus->hasFocus(); }))
            image = control.grab().toImage();
    }
    control.setParent(nullptr); // the caller's, not the window's
    return image;
}

} // namespace

class StyleTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsFusion_data();
    void drawsAsFusion();
    void frameCopyIsFusionsPicture();
    void iconMadeWhenUsed();
};

void StyleTest::drawsAsFusion_data()
{
    QTest::addColumn<Sample>("kind");
    QTest::newRow("frame with a title") << Sample::TitledFrame;
    QTest::newRow("frame without one") << Sample::UntitledFrame;
    QTest::newRow("frame with a check box") << Sample::CheckableFrame;
    QTest::newRow("box") << Sample::Box;
    QTest::newRow("box with the focus") << Sample::FocusedBox;
}

void StyleTest::drawsAsFusion()
{
    QFETCH(Sample, kind);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    LeanStyle lean(u"fusion"_s);
    const bool focused = kind == Sample::FocusedBox;
    const auto expected = sample(kind);
    const auto shown = sample(kind);
    const QImage fusionDraws = drawn(*expected, fusion.get(), focused);
    QVERIFY(!fusionDraws.isNull());
    QCOMPARE(drawn(*shown, &lean, focused), fusionDraws);
}

// The style draws the frame from the raw copy only where it fits Fusion's
// picture; a copy that no longer did would quietly fall back to the picture.
void StyleTest::frameCopyIsFusionsPicture()
{
    const QImage picture(u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"_s);
    QVERIFY(!picture.isNull());
    const QImage copy = rawImage(u":/fusion-groupbox.argb32"_s, picture.size(), QImage::Format_ARGB32);
    QVERIFY(!copy.isNull());
    QCOMPARE(copy, picture.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(copy.size(), LeanStyle::fusionFrameSize);
}

void StyleTest::iconMadeWhenUsed()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    int made = 0;
    QIcon icon(new LazyIconEngine([&] {
        ++made;
        return fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    }));
    QVERIFY(!icon.isNull());
    const QIcon copy = icon;
    QCOMPARE(made, 0);

    const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    QCOMPARE(icon.pixmap(16).toImage(), expected.pixmap(16).toImage());
    QCOMPARE(copy.pixmap(QSize(16, 16), 2).toImage(), expected.pixmap(QSize(16, 16), 2).toImage());
    QCOMPARE(made, 1);

    // The style hands out such an icon for the extension buttons, and the
    // same icon as its base for the others.
    LeanStyle lean(u"fusion"_s);
    const QIcon extension = lean.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(extension.pixmap(16).toImage(), expected.pixmap(16).toImage());
    QCOMPARE(lean.standardIcon(QStyle::SP_DialogOkButton).availableSizes(),
             fusion->standardIcon(QStyle::SP_DialogOkButton).availableSizes());
}

QTEST_MAIN(StyleTest)
#include "style_test.moc"
