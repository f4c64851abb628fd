// SPDX-License-Identifier: MIT
// The client area in a window smaller than the design: it scrolls, every
// control the keyboard reaches and the charge come into view, and a new window
// fits its screen. At the design's size and larger nothing scrolls or moves.

#include "dialogguard.h"
#include "mainwindow.h"
#include "messageboxcatcher.h"
#include "windowcontrol.h"
#include "windowsize.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The design's keyboard order with the first option selected.
const QStringList tabStops{u"cmdExit"_s, u"opt1"_s,    u"cmdCal"_s,  u"txtVIY1"_s, u"txtVIY2"_s, u"txtVIY3"_s,
                           u"txtPPR1"_s, u"txtPPR2"_s, u"txtPPR3"_s, u"txtIU1"_s,  u"txtIU2"_s,  u"txtIU3"_s};

constexpr QSize smallWindow{500, 400};

} // namespace

class ScrollingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void largeWindowScrollsNot_data();
    void largeWindowScrollsNot();
    void smallWindowScrolls();
    void tabStopsComeIntoView();
    void chargeComesIntoView();
    void faultyBoxComesIntoView();
    void fitsTheScreen();
    void fittedWindowSize_data();
    void fittedWindowSize();

private:
    [[nodiscard]] QScrollArea *area() const { return qobject_cast<QScrollArea *>(m_window->centralWidget()); }
    [[nodiscard]] bool scrollBarsShown() const;
    // Whether the view shows the whole control, or as much of it as the view
    // can hold where it is larger.
    [[nodiscard]] bool isShown(const QWidget *control) const;
    void resizeWindow(QSize size) const;
    void scrollTo(int across, int down) const;

    std::unique_ptr<MainWindow> m_window;
    DialogGuard m_dialogs;
};

void ScrollingTest::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void ScrollingTest::cleanup()
{
    m_window.reset();
    QLocale::setDefault(QLocale::c());
    const QStringList unexpected = m_dialogs.takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

bool ScrollingTest::scrollBarsShown() const
{
    return area()->horizontalScrollBar()->isVisible() || area()->verticalScrollBar()->isVisible();
}

bool ScrollingTest::isShown(const QWidget *control) const
{
    const QRect view = area()->viewport()->rect();
    const QRect whole(control->mapTo(area()->viewport(), QPoint()), control->size());
    const QRect shown = whole.intersected(view);
    return (shown.width() == whole.width() || shown.width() == view.width())
        && (shown.height() == whole.height() || shown.height() == view.height());
}

void ScrollingTest::resizeWindow(QSize size) const
{
    m_window->resize(size);
    QTRY_COMPARE(m_window->size(), size);
    // The client area reaches the window's foot once the window is laid out again.
    QTRY_COMPARE(area()->geometry().bottom() + 1, size.height());
    // The scroll area shows or hides its bars in an event of its own.
    QCoreApplication::processEvents();
}

void ScrollingTest::scrollTo(int across, int down) const
{
    area()->horizontalScrollBar()->setValue(across);
    area()->verticalScrollBar()->setValue(down);
}

void ScrollingTest::largeWindowScrollsNot_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("as it opens") << QSize();
    QTest::newRow("enlarged") << QSize(1000, 760);
}

// No scroll bars, the surface where the window was designed to show it, and
// the window's background color round the picture.
void ScrollingTest::largeWindowScrollsNot()
{
    QFETCH(QSize, size);

    if (size.isValid())
        resizeWindow(size);
    QVERIFY(!scrollBarsShown());
    const QWidget *surface = area()->widget();
    const QPoint origin(0, m_window->menuBar()->geometry().bottom() + 1);
    QCOMPARE(surface->mapTo(m_window.get(), QPoint()), origin);
    QVERIFY(area()->viewport()->rect().contains(QRect(QPoint(), surface->size())));
    QCOMPARE(control(u"cmdExit"_s)->mapTo(surface, QPoint()), QPoint(544, 456));
    QCOMPARE(control(u"lblFinal"_s)->mapTo(surface, QPoint()), QPoint(272, 448));

    // Beyond the picture (640 by 428 pixels) and the controls.
    const QImage shown = m_window->grab().toImage();
    const QRgb window = m_window->palette().color(QPalette::Window).rgb() & RGB_MASK;
    const QPoint right = origin + QPoint(m_window->width() - 1, 200);
    const QPoint below = origin + QPoint(20, 430);
    QCOMPARE(shown.pixel(right) & RGB_MASK, window);
    QCOMPARE(shown.pixel(below) & RGB_MASK, window);
}

// Both scroll bars, while the controls keep their places on the surface and
// the keyboard order is still the design's alone.
void ScrollingTest::smallWindowScrolls()
{
    resizeWindow(smallWindow);
    QVERIFY(area()->horizontalScrollBar()->isVisible());
    QVERIFY(area()->verticalScrollBar()->isVisible());
    QCOMPARE(control(u"cmdCal"_s)->mapTo(area()->widget(), QPoint()), QPoint(64, 376));
    QVERIFY(!isShown(control(u"lblFinal"_s)));
    QVERIFY(!isShown(control(u"cmdExit"_s)));

    control(u"cmdExit"_s)->setFocus(Qt::TabFocusReason);
    QStringList order{focusName()};
    for (int step = 0; step < tabStops.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << focusName();
    }
    QCOMPARE(order, tabStops + QStringList{tabStops.constFirst()});
}

// Tab and Shift+Tab round the whole order, from a view scrolled to either end:
// the control with the focus is always in view.
void ScrollingTest::tabStopsComeIntoView()
{
    resizeWindow(smallWindow);
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
        for (const QString &from : {u"cmdExit"_s, u"txtIU3"_s}) {
            control(from)->setFocus(Qt::TabFocusReason);
            scrollTo(0, 0);
            for (int step = 0; step < tabStops.size(); ++step) {
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                QVERIFY2(isShown(QApplication::focusWidget()), qPrintable(focusName()));
            }
        }
    }
}

// Calculate comes into view when it gets the focus, and the charge when it is
// shown, the focus staying on Calculate.
void ScrollingTest::chargeComesIntoView()
{
    resizeWindow(smallWindow);
    control<QLineEdit>(u"txtVIY1"_s)->setText(u"50"_s);
    control<QLineEdit>(u"txtPPR1"_s)->setText(u"40"_s);
    control<QLineEdit>(u"txtIU1"_s)->setText(u"100"_s);
    control(u"txtVIY1"_s)->setFocus(Qt::TabFocusReason);
    scrollTo(0, 0);

    QWidget *calculate = control(u"cmdCal"_s);
    QVERIFY(!isShown(calculate));
    calculate->setFocus(Qt::TabFocusReason);
    QVERIFY(isShown(calculate));
    QTest::keyClick(calculate, Qt::Key_Space);

    QCOMPARE(control<QLabel>(u"lblFinal"_s)->text(), u"$2.22"_s);
    QVERIFY(isShown(control(u"lblFinal"_s)));
    QCOMPARE(focusName(), u"cmdCal"_s);
}

// After the message, the box to correct has the focus and is in view.
void ScrollingTest::faultyBoxComesIntoView()
{
    resizeWindow(smallWindow);
    QWidget *faulty = control(u"txtVIY1"_s);
    control<QLineEdit>(u"txtVIY1"_s)->setText(u"abc"_s);
    control(u"cmdCal"_s)->setFocus(Qt::TabFocusReason);
    scrollTo(area()->horizontalScrollBar()->maximum(), area()->verticalScrollBar()->maximum());
    QVERIFY(!isShown(faulty));
    {
        const MessageBoxCatcher messages;
        control<QPushButton>(u"cmdCal"_s)->click();
        QCOMPARE(messages.shown().size(), 1);
    }
    QTRY_COMPARE(m_window->focusWidget(), faulty);
    QVERIFY(isShown(faulty));
}

// The window opens within its screen's available area, frame and all, and at
// its design size where the screen has room for it.
void ScrollingTest::fitsTheScreen()
{
    const QRect available = m_window->screen()->availableGeometry();
    const QSize designed = m_window->sizeHint();
    QVERIFY2(m_window->frameGeometry().width() <= available.width()
                 && m_window->frameGeometry().height() <= available.height(),
             qPrintable(u"%1x%2 on %3x%4"_s.arg(m_window->frameGeometry().width())
                            .arg(m_window->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    const QSize room = available.size().shrunkBy(assumedFrame);
    if (room.expandedTo(designed) == room)
        QCOMPARE(m_window->size(), designed);
    else
        QVERIFY(scrollBarsShown());
}

void ScrollingTest::fittedWindowSize_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("fitted");

    // A window of 641 by 559 pixels with scroll bars 16 pixels wide.
    QTest::newRow("ample room") << QSize(1366, 720) << QSize(641, 559);
    QTest::newRow("exact room") << QSize(641, 559) << QSize(641, 559);
    QTest::newRow("too low: wider by the bar") << QSize(906, 468) << QSize(657, 468);
    QTest::newRow("too low, no room for the bar") << QSize(650, 468) << QSize(650, 468);
    QTest::newRow("too narrow: higher by the bar") << QSize(600, 800) << QSize(600, 575);
    QTest::newRow("too narrow and low") << QSize(600, 400) << QSize(600, 400);
    QTest::newRow("too narrow, just too low for the bar") << QSize(600, 570) << QSize(600, 570);
}

void ScrollingTest::fittedWindowSize()
{
    QFETCH(QSize, room);
    QFETCH(QSize, fitted);

    QCOMPARE(::fittedWindowSize(QSize(641, 559), room, 16), fitted);
}

QTEST_MAIN(ScrollingTest)
#include "scrolling_test.moc"
