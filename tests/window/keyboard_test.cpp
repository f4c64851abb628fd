// SPDX-License-Identifier: MIT
// The window at start and under the keyboard alone: where the focus starts, the
// Tab order, the option group, the access keys, Enter or Space on a button, and
// long texts pasted into the boxes.

#include "dialogguard.h"
#include "mainwindow.h"
#include "messageboxcatcher.h"
#include "windowcontrol.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList optionNames{u"opt1"_s, u"opt2"_s, u"opt3"_s, u"opt4"_s};
const QStringList boxNames{u"txtVIY1"_s, u"txtVIY2"_s, u"txtVIY3"_s, u"txtPPR1"_s, u"txtPPR2"_s,
                           u"txtPPR3"_s, u"txtIU1"_s,  u"txtIU2"_s,  u"txtIU3"_s};

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void accessibleNames_data();
    void accessibleNames();
    void tabOrder_data();
    void tabOrder();
    void optionsStayExclusive();
    void arrowKeys_data();
    void arrowKeys();
    void buttonKeys_data();
    void buttonKeys();
    void menuKeys_data();
    void menuKeys();
    void longTextKept_data();
    void longTextKept();

private:
    void select(const QString &option) const;
    [[nodiscard]] QString checkedOption() const;
    [[nodiscard]] QStringList tabStops() const;

    MainWindow *m_window = nullptr;
    DialogGuard m_dialogs;
};

void KeyboardTest::init()
{
    m_window = new MainWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void KeyboardTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    const QStringList unexpected = m_dialogs.takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

void KeyboardTest::select(const QString &option) const
{
    control<QRadioButton>(option)->click();
    QCOMPARE(checkedOption(), option);
}

QString KeyboardTest::checkedOption() const
{
    QStringList checked;
    for (const QString &name : optionNames)
        if (control<QRadioButton>(name)->isChecked())
            checked << name;
    return checked.join(u',');
}

QStringList KeyboardTest::tabStops() const
{
    QStringList stops;
    for (const QString &name : optionNames)
        if (control(name)->focusPolicy() & Qt::TabFocus)
            stops << name;
    return stops;
}

void KeyboardTest::startState()
{
    QCOMPARE(focusName(), u"cmdExit"_s);
    QCOMPARE(checkedOption(), u"opt1"_s);
    QCOMPARE(control<QLabel>(u"lblFinal"_s)->text(), QString());
    for (const QString &name : boxNames) {
        const auto *box = control<QLineEdit>(name);
        QVERIFY2(box->text().isEmpty(), qPrintable(name));
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
}

void KeyboardTest::accessibleNames_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QStringList columns{u"vinyl in yards"_s, u"price per roll"_s, u"inches used"_s};
    for (int box = 0; box < boxNames.size(); ++box) {
        const QString name = u"Color %1 %2"_s.arg(box % 3 + 1).arg(columns.at(box / 3));
        QTest::newRow(qPrintable(boxNames.at(box))) << boxNames.at(box) << name << QString();
    }
    QTest::newRow("cmdExit") << u"cmdExit"_s << u"Exit"_s << QString();
    QTest::newRow("opt4") << u"opt4"_s << u"Make a $h** load of money!!!"_s
                          << u"You you get what you pun in and multiply that number by 4."_s;
    QTest::newRow("lblname") << u"lblname"_s << u"You will charge"_s << QString();
    // Named only once a charge is shown (see the accessibility test).
    QTest::newRow("lblFinal") << u"lblFinal"_s << QString() << u"Charge"_s;
}

// What a screen reader announces for a control.
void KeyboardTest::accessibleNames()
{
    QFETCH(QString, widget);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control(widget));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void KeyboardTest::tabOrder_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("opt1 selected") << u"opt1"_s
                                   << QStringList{u"cmdExit"_s, u"opt1"_s, u"cmdCal"_s} + boxNames;
    QTest::newRow("opt3 selected") << u"opt3"_s
                                   << QStringList{u"cmdExit"_s, u"opt3"_s, u"cmdCal"_s} + boxNames;
    QTest::newRow("opt4 selected") << u"opt4"_s
                                   << QStringList{u"cmdExit"_s, u"cmdCal"_s, u"opt4"_s} + boxNames;
}

// Tab goes round the whole order and back to the start; Shift+Tab the other way.
void KeyboardTest::tabOrder()
{
    QFETCH(QString, selected);
    QFETCH(QStringList, order);

    select(selected);
    control(u"cmdExit"_s)->setFocus();
    QStringList forward{focusName()};
    for (int step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, order + QStringList{order.constFirst()});

    QStringList backward{focusName()};
    for (int step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusName();
    }
    std::reverse(forward.begin(), forward.end());
    QCOMPARE(backward, forward);
}

// Selecting one option clears the others, and the selected one cannot be cleared.
void KeyboardTest::optionsStayExclusive()
{
    select(u"opt3"_s);
    control<QRadioButton>(u"opt3"_s)->click();
    QCOMPARE(checkedOption(), u"opt3"_s);
    QCOMPARE(tabStops(), QStringList{u"opt3"_s});
}

void KeyboardTest::arrowKeys_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");

    QTest::newRow("right") << u"opt1"_s << Qt::Key_Right << u"opt2"_s;
    QTest::newRow("down") << u"opt2"_s << Qt::Key_Down << u"opt3"_s;
    QTest::newRow("left") << u"opt3"_s << Qt::Key_Left << u"opt2"_s;
    QTest::newRow("up") << u"opt4"_s << Qt::Key_Up << u"opt3"_s;
    QTest::newRow("right from the last wraps") << u"opt4"_s << Qt::Key_Right << u"opt1"_s;
    QTest::newRow("up from the first wraps") << u"opt1"_s << Qt::Key_Up << u"opt4"_s;
}

// An arrow key selects the neighbouring option and takes the focus and the
// group's tab stop with it.
void KeyboardTest::arrowKeys()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);

    select(from);
    control(from)->setFocus();
    QTest::keyClick(control(from), key);
    QCOMPARE(focusName(), to);
    QCOMPARE(checkedOption(), to);
    QCOMPARE(tabStops(), QStringList{to});
}

void KeyboardTest::buttonKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Enter at start") << u"cmdExit"_s << Qt::Key_Return << none << u"cmdExit"_s;
    QTest::newRow("keypad Enter at start") << u"cmdExit"_s << Qt::Key_Enter << none << u"cmdExit"_s;
    QTest::newRow("Space at start") << u"cmdExit"_s << Qt::Key_Space << none << u"cmdExit"_s;
    QTest::newRow("Enter on cmdCal") << u"cmdCal"_s << Qt::Key_Return << none << u"cmdCal"_s;
    QTest::newRow("Alt+E from a box")
        << u"txtPPR2"_s << Qt::Key_E << Qt::KeyboardModifiers(Qt::AltModifier) << u"cmdExit"_s;
}

void KeyboardTest::buttonKeys()
{
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);

    QSignalSpy exitClicks(control<QPushButton>(u"cmdExit"_s), &QPushButton::clicked);
    QSignalSpy calculateClicks(control<QPushButton>(u"cmdCal"_s), &QPushButton::clicked);
    control(focus)->setFocus();
    const MessageBoxCatcher messages; // Calculate on empty boxes names the first one
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);

    // A button pressed by its access key comes up a moment later.
    QSignalSpy &expected = pressed == u"cmdExit"_s ? exitClicks : calculateClicks;
    const QSignalSpy &other = pressed == u"cmdExit"_s ? calculateClicks : exitClicks;
    QTRY_COMPARE(expected.count(), 1);
    QCOMPARE(other.count(), 0);
}

void KeyboardTest::menuKeys_data()
{
    QTest::addColumn<Qt::Key>("menuKey");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<Qt::Key>("itemKey");
    QTest::addColumn<QString>("item");

    QTest::newRow("Alt+F, E") << Qt::Key_F << u"mnuFile"_s << Qt::Key_E << u"mnuExit"_s;
    QTest::newRow("Alt+H, A") << Qt::Key_H << u"mnuHelp"_s << Qt::Key_A << u"mnuAbout"_s;
}

// Alt with the menu's letter opens it; the entry's letter then chooses it,
// and the button that shares the letter stays up.
void KeyboardTest::menuKeys()
{
    QFETCH(Qt::Key, menuKey);
    QFETCH(QString, menu);
    QFETCH(Qt::Key, itemKey);
    QFETCH(QString, item);

    auto *popup = control<QMenu>(menu);
    QSignalSpy chosen(m_window->findChild<QAction *>(item), &QAction::triggered);
    QSignalSpy exitClicks(control<QPushButton>(u"cmdExit"_s), &QPushButton::clicked);

    const MessageBoxCatcher messages; // About
    QTest::keyClick(m_window, menuKey, Qt::AltModifier);
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, itemKey);
    QTRY_COMPARE(chosen.count(), 1);
    QVERIFY(!popup->isVisible());
    // A button pressed by its access key goes down at once and comes up later.
    QVERIFY(!control<QPushButton>(u"cmdExit"_s)->isDown());
    QCOMPARE(exitClicks.count(), 0);
}

void KeyboardTest::longTextKept_data()
{
    QTest::addColumn<QString>("box");
    for (const QString &name : boxNames)
        QTest::newRow(qPrintable(name)) << name;
}

// A box keeps all of a long text pasted into it, past the 32,767 characters that a
// line edit keeps unless told otherwise, and takes more typed at its end.
void KeyboardTest::longTextKept()
{
    QFETCH(QString, box);

    const QString pasted(40'000, u'4');
    QGuiApplication::clipboard()->setText(pasted);
    auto *edit = control<QLineEdit>(box);
    edit->setFocus();
    QTest::keySequence(edit, QKeySequence::Paste);
    QTest::keyClicks(edit, u"2"_s);
    QCOMPARE(edit->text().size(), pasted.size() + 1);
    QVERIFY(edit->text() == pasted + u'2');
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
