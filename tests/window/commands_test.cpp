// SPDX-License-Identifier: MIT
// What the window does when asked: Calculate, About, the three ways to close it,
// the message on a wrong figure, the locale's separators, and copying the charge.

#include "about.h"
#include "dialogguard.h"
#include "mainwindow.h"
#include "messageboxcatcher.h"
#include "windowcontrol.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The nine boxes, row by row: yards, roll price, inches used.
const QStringList boxNames{u"txtVIY1"_s, u"txtPPR1"_s, u"txtIU1"_s,  u"txtVIY2"_s, u"txtPPR2"_s,
                           u"txtIU2"_s,  u"txtVIY3"_s, u"txtPPR3"_s, u"txtIU3"_s};

} // namespace

// Each test function, and each data row, gets a new MainWindow from init and loses it in cleanup;
// the DialogGuard member watches for modal windows for as long as the test object lives.
class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void calculate_data();
    void calculate();
    void chargeStaysUntilCalculate();
    void faultKeepsEarlierCharge_data();
    void faultKeepsEarlierCharge();
    void noOptionChangesNothing();
    void aboutChangesNothing();
    void closePaths_data();
    void closePaths();
    void germanLocale();
    void keypadDecimalKey_data();
    void keypadDecimalKey();
    void copyCharge();

private:
    void fill(const QStringList &texts) const;
    [[nodiscard]] QStringList boxTexts() const;
    // The charge is read from the text of lblFinal, the same label that Calculate writes to.
    [[nodiscard]] QString charge() const { return control<QLabel>(u"lblFinal"_s)->text(); }
    void pressCalculate() const { QTest::mouseClick(control(u"cmdCal"_s), Qt::LeftButton); }

    std::unique_ptr<MainWindow> m_window;
    DialogGuard m_dialogs;
};

void CommandsTest::init()
{
    // The default locale is set before the window is built, so every test starts with "." as the
    // decimal point and "," for grouping; germanLocale and keypadDecimalKey switch it later.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void CommandsTest::cleanup()
{
    m_window.reset();
    // Returning to the C locale stops one test's locale from outlasting it.
    QLocale::setDefault(QLocale::c());
    // Any modal window that showed up with no MessageBoxCatcher in place fails the test here, with
    // what each window said.
    const QStringList unexpected = m_dialogs.takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

void CommandsTest::fill(const QStringList &texts) const
{
    // All nine boxes are always written, because QList::value gives an empty string past the end
    // of the list. A list of three texts therefore clears rows 2 and 3.
    for (qsizetype i = 0; i < boxNames.size(); ++i)
        control<QLineEdit>(boxNames[i])->setText(texts.value(i));
}

QStringList CommandsTest::boxTexts() const
{
    QStringList texts;
    for (const QString &name : boxNames)
        texts.append(control<QLineEdit>(name)->text());
    return texts;
}

void CommandsTest::calculate_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("charge");

    // 50 yards is 1800 inches, so $40 a roll is about 0.0222 a inch, and 100 inches come to $2.22.
    // The rows show that opt2 to opt4 give two to four times that amount.
    const QStringList oneRow{u"50"_s, u"40"_s, u"100"_s};
    QTest::newRow("one row, opt1") << oneRow << u"opt1"_s << u"$2.22"_s;
    QTest::newRow("one row, opt2") << oneRow << u"opt2"_s << u"$4.44"_s;
    QTest::newRow("one row, opt3") << oneRow << u"opt3"_s << u"$6.66"_s;
    QTest::newRow("one row, opt4") << oneRow << u"opt4"_s << u"$8.88"_s;
    // Two equal rows under opt2 give 2 × $4.44.
    QTest::newRow("two rows") << oneRow + oneRow << u"opt2"_s << u"$8.88"_s;
    // The third row is 1 yard (36 inches) at $36, which is $1 an inch. Ten inches add $10, so the
    // total is $2.22 + $2.22 + $10 = $14.44.
    QTest::newRow("three rows") << oneRow + oneRow + QStringList{u"1"_s, u"36"_s, u"10"_s} << u"opt1"_s
                                << u"$14.44"_s;
    // Grouped input is accepted: 36,000 a yard is 1000 an inch, and −1.5 inches gives −1500. The
    // minus sign is written before the dollar sign.
    QTest::newRow("grouped and negative")
        << QStringList{u"1"_s, u"36,000"_s, u"-1.5"_s} << u"opt1"_s << u"-$1,500.00"_s;
}

void CommandsTest::calculate()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, option);
    QFETCH(QString, charge);

    fill(boxes);
    control<QRadioButton>(option)->click();
    // The catcher is created just before the press, so it records only the messages that Calculate
    // shows. An empty list means that none were shown.
    const MessageBoxCatcher messages;
    pressCalculate();
    QCOMPARE(this->charge(), charge);
    QVERIFY(messages.shown().isEmpty());
}

void CommandsTest::chargeStaysUntilCalculate()
{
    fill({u"50"_s, u"40"_s, u"100"_s});
    pressCalculate();
    QCOMPARE(charge(), u"$2.22"_s);

    // Typing 0 after 100 makes it 1000 inches. With opt4 that would give 4 × $22.20 = $88.80, but
    // nothing changes until Calculate is pressed again.
    QTest::keyClicks(control(u"txtIU1"_s), u"0"_s);
    control<QRadioButton>(u"opt4"_s)->click();
    QCOMPARE(charge(), u"$2.22"_s);

    pressCalculate();
    QCOMPARE(charge(), u"$88.80"_s);
}

void CommandsTest::faultKeepsEarlierCharge_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // The quoted text sits between U+2068 and U+2069, the Unicode first-strong-isolate and
    // pop-isolate marks.
    QTest::newRow("not a number") << QStringList{u"50"_s, u"40"_s, u"100"_s, u"50"_s, u"40"_s, u"abc"_s}
                                  << u"Color 2, inches used: \"\u2068abc\u2069\" is not a number."_s
                                  << u"txtIU2"_s;
    // 911 is one yard over the 910 limit given in the message.
    QTest::newRow("roll too long") << QStringList{u"911"_s, u"40"_s, u"100"_s}
                                   << u"Color 1: the roll is too long (at most 910 yards)."_s << u"txtVIY1"_s;
    // The engine tells the sign, however the locale writes it.
    QTest::newRow("roll too negative") << QStringList{u"\u200E\u2212911"_s, u"40"_s, u"100"_s}
                                       << u"Color 1: the roll length is below -910 yards."_s << u"txtVIY1"_s;
    QTest::newRow("no inches") << QStringList{u"0.01"_s, u"40"_s, u"100"_s}
                               << u"Color 1: the roll length comes to 0 inches."_s << u"txtVIY1"_s;
    // Row 1 holds valid figures, so the fault is found in row 2, and both the message and the
    // focus go to txtVIY2.
    QTest::newRow("blank second yards")
        << QStringList{u"50"_s, u"40"_s, u"100"_s, u" "_s}
        << u"Color 2, vinyl in yards: the box holds only blanks."_s << u"txtVIY2"_s;
    // The expected message carries the tags exactly as they were typed.
    QTest::newRow("markup shown as typed")
        << QStringList{u"<b>50</b>"_s, u"40"_s, u"100"_s}
        << u"Color 1, vinyl in yards: \"\u2068<b>50</b>\u2069\" is not a number."_s << u"txtVIY1"_s;
}

// The flow is: a valid Calculate sets $2.22, then the faulty figures and opt3 go in. After that
// there must be exactly one OK-only warning, the old charge, untouched boxes, opt3 still checked,
// and the faulty box focused with all of its text selected.
void CommandsTest::faultKeepsEarlierCharge()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    fill({u"50"_s, u"40"_s, u"100"_s});
    pressCalculate();
    QCOMPARE(charge(), u"$2.22"_s);

    fill(boxes);
    control<QRadioButton>(u"opt3"_s)->click();
    const MessageBoxCatcher messages;
    pressCalculate();

    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown()[0].icon, QMessageBox::Warning);
    QCOMPARE(messages.shown()[0].text, message);
    QCOMPARE(messages.shown()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(charge(), u"$2.22"_s);
    // Only the boxes that this row filled are compared; fill emptied the rest.
    QCOMPARE(boxTexts().mid(0, boxes.size()), boxes);
    QVERIFY(control<QRadioButton>(u"opt3"_s)->isChecked());
    auto *faulty = control<QLineEdit>(focus);
    // The focus is polled, because it may move only after the message box has been answered inside
    // its own event loop.
    QTRY_COMPARE(m_window->focusWidget(), faulty);
    QCOMPARE(faulty->selectedText(), faulty->text());
}

void CommandsTest::noOptionChangesNothing()
{
    fill({u"50"_s, u"40"_s, u"100"_s});
    pressCalculate();
    auto *opt1 = control<QRadioButton>(u"opt1"_s);
    // Exclusivity is turned off so that opt1 can be unchecked, leaving no option selected at all.
    opt1->group()->setExclusive(false);
    opt1->setChecked(false);

    fill({u"50"_s, u"40"_s, u"200"_s});
    const MessageBoxCatcher messages;
    // With no option, Calculate shows nothing and keeps $2.22, even though 200 inches would have
    // given $4.44 under opt1.
    pressCalculate();
    QCOMPARE(charge(), u"$2.22"_s);
    QVERIFY(messages.shown().isEmpty());
}

void CommandsTest::aboutChangesNothing()
{
    fill({u"50"_s, u"40"_s, u"100"_s});
    control<QRadioButton>(u"opt2"_s)->click();
    pressCalculate();
    const QStringList before = boxTexts();

    {
        // The catcher exists only for the About command; the checks after the block run without
        // it.
        const MessageBoxCatcher messages;
        m_window->findChild<QAction *>(u"mnuAbout"_s)->trigger();
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.shown()[0].icon, QMessageBox::Information);
        QCOMPARE(messages.shown()[0].text, aboutText());
        QCOMPARE(messages.shown()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(boxTexts(), before);
    QVERIFY(control<QRadioButton>(u"opt2"_s)->isChecked());
    QCOMPARE(charge(), u"$4.44"_s);
    QVERIFY(m_window->isVisible());
}

void CommandsTest::closePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Exit button") << u"cmdExit"_s;
    QTest::newRow("File, Exit") << u"mnuExit"_s;
    QTest::newRow("title bar") << u"title bar"_s;
}

void CommandsTest::closePaths()
{
    QFETCH(QString, path);

    // A half-typed figure shows that closing neither checks the boxes nor asks anything.
    fill({u"half-typed"_s, u"40"_s});
    const MessageBoxCatcher messages;
    // The close is posted so that it runs inside the exec call below, which would otherwise never
    // see the window close.
    QTimer::singleShot(0, m_window.get(), [&] {
        if (path == u"cmdExit")
            QTest::mouseClick(control(path), Qt::LeftButton);
        else if (path == u"mnuExit")
            m_window->findChild<QAction *>(path)->trigger();
        else
            m_window->windowHandle()->close();
    });
    // If the window never closes, this timer ends the loop with status 1 after five seconds, so
    // the comparison fails instead of hanging.
    QTimer stuck;
    connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stuck.start(5000);

    // The program's event loop ends, with status 0, as soon as the window closes.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!m_window->isVisible());
    QVERIFY(messages.shown().isEmpty());
}

void CommandsTest::germanLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    fill({u"50"_s, u"40"_s, u"100"_s});
    pressCalculate();
    // The dollar sign stays, but the separators follow German: 2.22 is shown as $2,22.
    QCOMPARE(charge(), u"$2,22"_s);

    fill({u"1"_s, u"36"_s, u"1,5"_s});
    pressCalculate();
    QCOMPARE(charge(), u"$1,50"_s);

    // Here 36.000 is thirty-six thousand: 1000 an inch × 1,5 inches gives $1.500,00.
    fill({u"1"_s, u"36.000"_s, u"1,5"_s});
    pressCalculate();
    QCOMPARE(charge(), u"$1.500,00"_s);
}

void CommandsTest::keypadDecimalKey_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("typed");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The keypad's decimal key, whichever symbol it sends, types the locale's decimal separator: a
    // comma in German and a period in English.
    QTest::newRow("German, keypad period") << german << Qt::Key_Period << u"1,5"_s;
    QTest::newRow("German, keypad comma") << german << Qt::Key_Comma << u"1,5"_s;
    QTest::newRow("English, keypad comma") << english << Qt::Key_Comma << u"1.5"_s;
}

void CommandsTest::keypadDecimalKey()
{
    QFETCH(QLocale, locale);
    QFETCH(Qt::Key, key);
    QFETCH(QString, typed);

    // The locale changes after the window was built, so the box must follow the default locale as
    // it is when the key arrives.
    QLocale::setDefault(locale);
    auto *box = control<QLineEdit>(u"txtPPR2"_s);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_1);
    // KeypadModifier marks the key as coming from the numeric keypad.
    QTest::keyClick(box, key, Qt::KeypadModifier);
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(box->text(), typed);

    // The main keyboard's keys type what they show.
    QTest::keyClick(box, Qt::Key_Period);
    // The main keyboard's period is added as it is, even in German.
    QCOMPARE(box->text(), typed + u'.');
}

void CommandsTest::copyCharge()
{
    auto *label = control<QLabel>(u"lblFinal"_s);
    fill({u"50"_s, u"40"_s, u"100"_s});
    pressCalculate();

    // The label offers its actions as its context menu and never takes the focus.
    QCOMPARE(label->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QAction *copy = m_window->findChild<QAction *>(u"actCopyCharge"_s);
    QVERIFY(label->actions().contains(copy));
    copy->trigger();
    // Copy puts on the clipboard the charge exactly as the label shows it.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"$2.22"_s);
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
