// SPDX-License-Identifier: MIT
// The charge as it is drawn: whole, smaller in the same face when it is wide,
// shortened in the middle only below a readable size, never cut at the label's
// edges nor under the arrow that points into it; and always whole for a screen
// reader, in the tool tip when shortened, and for Copy.

#include "chargelabel.h"
#include "dialogguard.h"
#include "mainwindow.h"
#include "windowcontrol.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The same text in German form: the two separators swapped.
QString german(QString text)
{
    for (QChar &c : text)
        c = c == u',' ? u'.' : c == u'.' ? u',' : c;
    return text;
}

} // namespace

class ChargeLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawnWhole_data();
    void drawnWhole();

private:
    std::unique_ptr<MainWindow> m_window;
    DialogGuard m_dialogs;
};

void ChargeLabelTest::init()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ChargeLabelTest::cleanup()
{
    m_window.reset();
    QLocale::setDefault(QLocale::c());
    const QStringList unexpected = m_dialogs.takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

void ChargeLabelTest::drawnWhole_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("boxes"); // by name
    QTest::addColumn<QString>("charge");
    QTest::addColumn<bool>("shortened");

    struct Case {
        const char *name;
        QStringList boxes; // txtVIY1, txtPPR1, txtIU1, then row 2
        QString charge;
        bool shortened;
    };
    // 15 digits: a price per inch of 123,456,789,012 for 1000 inches. 50 digits:
    // a roll price in the second row, whose figures the engine works with
    // unrounded, of 36 times 2 to the 160th, exact in binary.
    const QString huge = u"52614058943912505055332653977786188707613571547136"_s;
    const QList<Case> cases{
        {"4 digits", {u"1"_s, u"1234.56"_s, u"36"_s}, u"$1,234.56"_s, false},
        {"5 digits", {u"1"_s, u"12345.67"_s, u"36"_s}, u"$12,345.67"_s, false},
        {"9 digits", {u"1"_s, u"123456789"_s, u"36"_s}, u"$123,456,789.00"_s, false},
        {"15 digits", {u"1"_s, u"4444444404432"_s, u"1000"_s}, u"$123,456,789,012,000.00"_s, false},
        {"50 digits",
         {u"1"_s, u"36"_s, u"36"_s, u"1"_s, huge, u"36"_s},
         u"$52,614,058,943,912,500"_s + u",000"_s.repeated(11) + u".00"_s,
         true},
    };
    for (const Case &c : cases) {
        QTest::addRow("%s, English", c.name)
            << QLocale(QLocale::English, QLocale::UnitedStates) << c.boxes << c.charge << c.shortened;
        QStringList germanBoxes;
        for (const QString &box : c.boxes)
            germanBoxes << german(box);
        QTest::addRow("%s, German", c.name)
            << QLocale(QLocale::German, QLocale::Germany) << germanBoxes << german(c.charge) << c.shortened;
    }
}

void ChargeLabelTest::drawnWhole()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, boxes);
    QFETCH(QString, charge);
    QFETCH(bool, shortened);

    QLocale::setDefault(locale);
    const QStringList names{u"txtVIY1"_s, u"txtPPR1"_s, u"txtIU1"_s, u"txtVIY2"_s, u"txtPPR2"_s, u"txtIU2"_s};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        control<QLineEdit>(names.at(i))->setText(boxes.at(i));
    QTest::mouseClick(control(u"cmdCal"_s), Qt::LeftButton);

    auto *label = control<ChargeLabel>(u"lblFinal"_s);
    QCOMPARE(label->text(), charge);
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
             u"You will charge "_s + charge);
    QCOMPARE(label->toolTip(), shortened ? charge : QString());
    control<QAction>(u"actCopyCharge"_s)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), charge);

    // The same face, never below the readable size; shortened, the charge keeps
    // its start and its end.
    const QString shown = label->shownText();
    const QFont &font = label->shownFont();
    QCOMPARE(font.family(), label->font().family());
    QVERIFY(font.pointSizeF() <= label->font().pointSizeF());
    QVERIFY(font.pointSizeF() >= ChargeLabel::smallestPoints);
    if (shortened) {
        QCOMPARE(shown.count(u'\u2026'), 1);
        const QStringList ends = shown.split(u'\u2026');
        QVERIFY2(ends[0].size() >= 4 && charge.startsWith(ends[0]), qPrintable(shown));
        QVERIFY2(ends[1].size() >= 4 && charge.endsWith(ends[1]), qPrintable(shown));
    } else {
        QCOMPARE(shown, charge);
    }

    // From the left-most to the right-most pixel of the text, within the
    // label's contents, which keep clear of the arrow.
    const QRect contents = label->contentsRect();
    QVERIFY2(contents.left() > 24, "the arrow's head reaches 24 pixels into the label");
    const QFontMetricsF metrics(font, label);
    const qreal inkLeft = label->shownOrigin().x() + metrics.leftBearing(shown.front());
    const qreal inkRight = label->shownOrigin().x() + metrics.horizontalAdvance(shown)
        - metrics.rightBearing(shown.back());
    QVERIFY2(inkLeft >= contents.left() && inkRight <= contents.left() + contents.width(),
             qPrintable(u"ink from %1 to %2"_s.arg(inkLeft).arg(inkRight)));

    // As drawn: nothing but the background beside the contents and in the
    // outermost rows, and the text in between.
    const QImage drawn = label->grab().toImage();
    const QRgb background = label->palette().color(label->backgroundRole()).rgb();
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const bool inside = x >= contents.left() && x <= contents.right() && y >= 2
                && y < drawn.height() - 2;
            const bool isBackground = drawn.pixel(x, y) == background;
            QVERIFY2(inside || isBackground, qPrintable(u"text at %1,%2"_s.arg(x).arg(y)));
            inked += isBackground ? 0 : 1;
        }
    }
    QVERIFY(inked > 0);
}

QTEST_MAIN(ChargeLabelTest)
#include "chargelabel_test.moc"
