// SPDX-License-Identifier: MIT
// What a screen reader is told beyond each control's own name: a new charge is
// announced without the focus moving, the options come with the frame's
// question, and the drawn lines are not in the tree at all.

#include "dialogguard.h"
#include "linewidget.h"
#include "mainwindow.h"
#include "messageboxcatcher.h"
#include "windowcontrol.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Sent {
    QObject *object;
    QAccessible::Event type;
    QString name; // the object's accessible name when the event was sent

    friend bool operator==(const Sent &, const Sent &) = default;
};

QList<Sent> sent;

void record(QAccessibleEvent *event)
{
    QAccessibleInterface *accessible = event->accessibleInterface();
    sent.append(
        {event->object(), event->type(), accessible ? accessible->text(QAccessible::Name) : QString()});
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chargeAnnounced();
    void optionsInTheFrame_data();
    void optionsInTheFrame();
    void linesLeftOut();
    void treeReachesControls_data();
    void treeReachesControls();

private:
    // The announcements of the charge label since the last call.
    [[nodiscard]] QStringList takeAnnouncements() const;
    void calculate(const QStringList &row) const;

    std::unique_ptr<MainWindow> m_window;
    DialogGuard m_dialogs;
};

// As with a screen reader listening, which the test's session provides:
// interfaces are made and events sent as the window is built.
void AccessibilityTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QAccessible::installUpdateHandler(record);
    // Qt turns accessibility on once it has reached the accessibility bus.
    QTRY_VERIFY(QAccessible::isActive());
}

void AccessibilityTest::init()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    sent.clear();
}

void AccessibilityTest::cleanup()
{
    m_window.reset();
    const QStringList unexpected = m_dialogs.takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

QStringList AccessibilityTest::takeAnnouncements() const
{
    QStringList names;
    for (const Sent &event : std::exchange(sent, {}))
        if (event.object == control(u"lblFinal"_s) && event.type == QAccessible::ObjectShow)
            names << event.name;
    return names;
}

void AccessibilityTest::calculate(const QStringList &row) const
{
    control<QLineEdit>(u"txtVIY1"_s)->setText(row.value(0));
    control<QLineEdit>(u"txtPPR1"_s)->setText(row.value(1));
    control<QLineEdit>(u"txtIU1"_s)->setText(row.value(2));
    QTest::mouseClick(control(u"cmdCal"_s), Qt::LeftButton);
}

// Each charge is announced as a sentence, also the same charge again; a fault
// announces nothing and leaves the sentence as it was. The text on screen is
// the charge alone, and the focus stays where it was.
void AccessibilityTest::chargeAnnounced()
{
    QAccessibleInterface *charge = QAccessible::queryAccessibleInterface(control(u"lblFinal"_s));
    QCOMPARE(charge->role(), QAccessible::Notification);
    QCOMPARE(charge->text(QAccessible::Description), u"Charge"_s);

    calculate({u"50"_s, u"40"_s, u"100"_s});
    QCOMPARE(takeAnnouncements(), QStringList{u"You will charge $2.22"_s});
    QCOMPARE(charge->text(QAccessible::Name), u"You will charge $2.22"_s);
    QCOMPARE(control<QLabel>(u"lblFinal"_s)->text(), u"$2.22"_s);
    QCOMPARE(m_window->focusWidget(), control(u"cmdCal"_s));

    calculate({u"50"_s, u"40"_s, u"100"_s});
    QCOMPARE(takeAnnouncements(), QStringList{u"You will charge $2.22"_s});

    {
        const MessageBoxCatcher messages;
        calculate({u"50"_s, u"40"_s, u"abc"_s});
        QCOMPARE(messages.shown().size(), 1);
    }
    QCOMPARE(takeAnnouncements(), QStringList());
    QCOMPARE(charge->text(QAccessible::Name), u"You will charge $2.22"_s);
}

void AccessibilityTest::optionsInTheFrame_data()
{
    QTest::addColumn<QString>("option");
    for (const char *name : {"opt1", "opt2", "opt3", "opt4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The frame is the option's parent in the tree, a group named by its question.
void AccessibilityTest::optionsInTheFrame()
{
    QFETCH(QString, option);

    QAccessibleInterface *frame =
        QAccessible::queryAccessibleInterface(control<QRadioButton>(option))->parent();
    QVERIFY(frame);
    QCOMPARE(frame->object(), control<QGroupBox>(u"frmHMM"_s));
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), u"How much money do you want to make?"_s);
}

// The client area's children in the tree are its controls, without the lines,
// and each is found at its own index.
void AccessibilityTest::linesLeftOut()
{
    QWidget *surface = qobject_cast<QScrollArea *>(m_window->centralWidget())->widget();
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(surface);
    QObjectList controls;
    for (QWidget *child : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<LineWidget *>(child))
            controls << child;
    QCOMPARE(surface->findChildren<LineWidget *>().size(), 14);

    QCOMPARE(area->childCount(), controls.size());
    for (int index = 0; index < area->childCount(); ++index) {
        QAccessibleInterface *child = area->child(index);
        QVERIFY(child);
        QVERIFY2(controls.contains(child->object()), qPrintable(child->object()->objectName()));
        QCOMPARE(area->indexOfChild(child), index);
    }
    QCOMPARE(area->indexOfChild(QAccessible::queryAccessibleInterface(control(u"Line13"_s))), -1);
}

void AccessibilityTest::treeReachesControls_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("as it opens") << QSize();
    QTest::newRow("scrolling") << QSize(500, 400);
}

// From the window down through the client area, as a screen reader walks the
// tree, every control is reached, no line, and every child names the parent
// it was reached from; nothing on the way takes the focus.
void AccessibilityTest::treeReachesControls()
{
    QFETCH(QSize, size);

    if (size.isValid()) {
        m_window->resize(size);
        QTRY_VERIFY(m_window->centralWidget()->findChild<QScrollBar *>()->isVisible());
    }
    QObjectList reached;
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(m_window.get())};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeLast();
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface *child = node->child(index);
            QVERIFY(child);
            QCOMPARE(child->parent(), node);
            reached << child->object();
            pending << child;
        }
    }
    QWidget *surface = qobject_cast<QScrollArea *>(m_window->centralWidget())->widget();
    for (QWidget *widget : surface->findChildren<QWidget *>()) {
        if (qobject_cast<LineWidget *>(widget))
            QVERIFY2(!reached.contains(widget), qPrintable(widget->objectName()));
        else
            QVERIFY2(reached.contains(widget), qPrintable(widget->objectName()));
    }
    for (QWidget *widget = surface; widget != m_window.get(); widget = widget->parentWidget())
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
