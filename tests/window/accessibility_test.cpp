// SPDX-License-Identifier: MIT
// What a screen reader is told beyond each control's own name: a new charge is
// announced without the focus moving and shown in braille, a box's figure is
// read whole, the options come with the frame's question, and the drawn lines
// are not in the tree at all.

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

#include <algorithm>
#include <memory>
#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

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

// What Orca 43 makes of a notification when it is shown, beyond its role and
// name: the braille line holds the texts of the static texts inside it that
// are shown and stand in no relation, less any that repeat the notification's
// name or a part of it; the names of those it speaks after the notification's.
struct Reading {
    QString braille;
    QStringList spokenAfter;
};

void readInside(const QAccessibleInterface *parent, const QString &notificationName, Reading &reading)
{
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface *child = parent->child(index);
        if (!child || child->state().invisible)
            continue;
        if (child->role() == QAccessible::StaticText && child->relations().isEmpty()) {
            QString text = child->text(QAccessible::Name);
            if (QAccessibleTextInterface *textual = child->textInterface(); text.isEmpty() && textual)
                text = textual->text(0, textual->characterCount());
            if (!text.isEmpty() && !notificationName.contains(text)) {
                reading.braille += text;
                if (!child->text(QAccessible::Name).isEmpty())
                    reading.spokenAfter << child->text(QAccessible::Name);
            }
        }
        readInside(child, notificationName, reading);
    }
}

Reading readNotification(const QAccessibleInterface *notification)
{
    Reading reading;
    readInside(notification, notification->text(QAccessible::Name), reading);
    return reading;
}

// A line edit of a class of its own, as the window's boxes may be.
class FigureEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chargeAnnounced();
    void chargeInBraille();
    void boxReadWhole_data();
    void boxReadWhole();
    void boxReadLikeAnyLineEdit();
    void boxCharacterPlaces_data();
    void boxCharacterPlaces();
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
#ifdef Q_OS_WIN
    // On Windows, Qt turns accessibility on when a client first asks one of its
    // windows for its accessible object, as a screen reader does.
    QWidget asked;
    asked.show();
    SendMessageW(reinterpret_cast<HWND>(asked.winId()), WM_GETOBJECT, 0, OBJID_CLIENT);
#else
    // On Linux, Qt turns accessibility on once it has reached the accessibility bus.
#endif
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

// Orca builds the braille line of a shown notification from what is inside
// it: the charge is there after each Calculate, kept on a fault, and nothing
// more is spoken than the sentence.
void AccessibilityTest::chargeInBraille()
{
    QAccessibleInterface *charge = QAccessible::queryAccessibleInterface(control(u"lblFinal"_s));
    QCOMPARE(readNotification(charge).braille, QString());

    calculate({u"50"_s, u"40"_s, u"100"_s});
    Reading reading = readNotification(charge);
    QCOMPARE(reading.braille, u"Charge: $2.22"_s);
    QCOMPARE(reading.spokenAfter, QStringList());
    QCOMPARE(charge->child(0)->parent(), charge);
    QCOMPARE(charge->indexOfChild(charge->child(0)), 0);

    calculate({u"10"_s, u"36"_s, u"400"_s});
    QCOMPARE(readNotification(charge).braille, u"Charge: $40.00"_s);

    {
        const MessageBoxCatcher messages;
        calculate({u"50"_s, u"40"_s, u"abc"_s});
        QCOMPARE(messages.shown().size(), 1);
    }
    QCOMPARE(readNotification(charge).braille, u"Charge: $40.00"_s);
}

void AccessibilityTest::boxReadWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const char *box :
         {"txtVIY1", "txtVIY2", "txtVIY3", "txtPPR1", "txtPPR2", "txtPPR3", "txtIU1", "txtIU2", "txtIU3"})
        for (const char *text : {"40", "12.75", "abc"})
            QTest::addRow("%s %s", box, text) << QString::fromLatin1(box) << QString::fromLatin1(text);
}

// Orca speaks a box's text run by run, as the text's attributes divide it: a
// run must cover each offset of the text, or a character goes unheard ("4"
// for 40). Without attributes the one run is the whole text.
void AccessibilityTest::boxReadWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, text);

    auto *edit = control<QLineEdit>(box);
    edit->setText(text);
    edit->setFocus();
    edit->selectAll();
    QAccessibleTextInterface *reading = QAccessible::queryAccessibleInterface(edit)->textInterface();
    QVERIFY(reading);
    QCOMPARE(reading->characterCount(), text.size());
    for (int offset = 0; offset < text.size(); ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(reading->attributes(offset, &start, &end), QString());
        QVERIFY2(start <= offset && offset < end,
                 qPrintable(u"%1: %2 to %3"_s.arg(offset).arg(start).arg(end)));
        QCOMPARE(reading->text(start, end), text);
    }
}

// Apart from its runs a box reads as any line edit does: its name, its text,
// its caret and selection, and edits made through the screen reader, which
// Undo takes back. A line edit of a class of its own reads the same.
void AccessibilityTest::boxReadLikeAnyLineEdit()
{
    auto *edit = control<QLineEdit>(u"txtPPR1"_s);
    edit->setText(u"40"_s);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(edit);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), u"Color 1 price per roll"_s);
    QCOMPARE(box->text(QAccessible::Value), u"40"_s);
    const QAccessible::State state = box->state();
    QVERIFY(state.editable && state.selectableText && state.focusable);
    QVERIFY(!state.readOnly && !state.passwordEdit);

    QAccessibleTextInterface *text = box->textInterface();
    QVERIFY(text);
    edit->selectAll();
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
    QCOMPARE(text->selectionCount(), 1);
    text->setSelection(0, 1, 2);
    QCOMPARE(edit->selectedText(), u"0"_s);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->setCursorPosition(1);
    QCOMPARE(edit->cursorPosition(), 1);
    QCOMPARE(text->cursorPosition(), 1);

    QAccessibleEditableTextInterface *editable = box->editableTextInterface();
    QVERIFY(editable);
    editable->insertText(2, u".5"_s);
    QCOMPARE(edit->text(), u"40.5"_s);
    editable->replaceText(0, 1, u"3"_s);
    QCOMPARE(edit->text(), u"30.5"_s);
    editable->deleteText(2, 4);
    QCOMPARE(edit->text(), u"30"_s);
    box->setText(QAccessible::Value, u"12.75"_s);
    QCOMPARE(edit->text(), u"12.75"_s);
    for (const QString &before : {u"30"_s, u"30.5"_s, u"40.5"_s, u"40"_s}) {
        edit->undo();
        QCOMPARE(edit->text(), before);
    }

    FigureEdit own(u"40"_s);
    QAccessibleInterface *ownBox = QAccessible::queryAccessibleInterface(&own);
    QCOMPARE(ownBox->role(), QAccessible::EditableText);
    QVERIFY(ownBox->editableTextInterface());
    QAccessibleTextInterface *ownText = ownBox->textInterface();
    QVERIFY(ownText);
    ownText->attributes(1, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
}

void AccessibilityTest::boxCharacterPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    const QString long_ = u"1234567890"_s.repeated(8);
    QTest::newRow("short") << u"12.75"_s << 0;
    QTest::newRow("long, caret at the start") << long_ << 0;
    QTest::newRow("long, caret at the end") << long_ << static_cast<int>(long_.size());
    QTest::newRow("long, caret inside") << long_ << 40;
}

// Each character shown in a box is placed where the box itself finds it, also
// when a long text is scrolled; a character scrolled out of sight lies
// outside the box.
void AccessibilityTest::boxCharacterPlaces()
{
    QFETCH(QString, text);
    QFETCH(int, caret);

    auto *edit = control<QLineEdit>(u"txtIU2"_s);
    edit->setText(text);
    edit->setCursorPosition(caret);
    edit->repaint(); // which scrolls the text to the caret
    QAccessibleTextInterface *box = QAccessible::queryAccessibleInterface(edit)->textInterface();
    QVERIFY(box);
    const QRect shown(edit->mapToGlobal(edit->contentsRect().topLeft()), edit->contentsRect().size());
    int inside = 0;
    for (int offset = 0; offset < text.size(); ++offset) {
        const QRect place = box->characterRect(offset);
        QVERIFY(!place.isEmpty());
        if (!shown.contains(place))
            continue;
        ++inside;
        QCOMPARE(box->offsetAtPoint(QPoint(place.left() + place.width() / 4, place.center().y())), offset);
    }
    QVERIFY(inside > 0);
    QCOMPARE(box->characterRect(static_cast<int>(text.size())), QRect());
    const int beside = std::max(caret - 1, 0);
    QVERIFY2(shown.contains(box->characterRect(beside).center()),
             "the character beside the caret is in sight");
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
