// SPDX-License-Identifier: MIT
// The figure boxes under long use: undo works for ordinary edits and large
// pastes alike, and neither large pastes nor endless typing keep memory.

#include "dialogguard.h"
#include "figurebox.h"
#include "mainwindow.h"
#include "windowcontrol.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// A text well past what goes into the line edit's own history.
const QString longText(64 * 1024, u'7');

// What the program holds of the heap, in bytes, or -1 where that is unknown.
qint64 heapInUse()
{
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<qint64>(heap.uordblks + heap.hblkhd);
#else
    return -1;
#endif
}

void press(QWidget *widget, QKeySequence::StandardKey key)
{
    QTest::keySequence(widget, QKeySequence::keyBindings(key).value(0));
}

} // namespace

class FigureBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyBoxIsOne();
    void undo_data();
    void undo();
    void menuUndoesLargePaste();
    void largePastesKeepNoMemory();
    void typingKeepsNoMemory();

private:
    [[nodiscard]] FigureBox *box() const
    {
        return qobject_cast<FigureBox *>(control<QLineEdit>(u"txtPPR1"_s));
    }

    std::unique_ptr<MainWindow> m_window;
    DialogGuard m_dialogs;
};

void FigureBoxTest::init()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(box());
    // The boxes get their font, which skips shaping, right after the first frame.
    QTRY_VERIFY(box()->font().styleStrategy() & QFont::PreferNoShaping);
    box()->setFocus();
}

void FigureBoxTest::cleanup()
{
    m_window.reset();
    const QStringList unexpected = m_dialogs.takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

void FigureBoxTest::everyBoxIsOne()
{
    for (const QString &name : {u"txtVIY1"_s, u"txtVIY2"_s, u"txtVIY3"_s, u"txtPPR1"_s, u"txtPPR2"_s,
                                u"txtPPR3"_s, u"txtIU1"_s, u"txtIU2"_s, u"txtIU3"_s})
        QVERIFY2(qobject_cast<FigureBox *>(control<QLineEdit>(name)), qPrintable(name));
}

// The box starts with a text, which is selected; then a text is pasted over
// it, if any, and keys are typed ("\b" is Backspace). Undo then gives each
// text of undone in turn, and redo the one before the last.
void FigureBoxTest::undo_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("undone");

    QTest::newRow("figure typed") << QString() << QString() << u"40"_s << QStringList{QString()};
    QTest::newRow("figure typed over another") << u"12"_s << QString() << u"40"_s << QStringList{u"12"_s};
    QTest::newRow("figure pasted") << u"40"_s << u"12.75"_s << QString() << QStringList{u"40"_s};
    QTest::newRow("figure pasted, then typed on")
        << u"40"_s << u"12"_s << u".75"_s << QStringList{u"12"_s, u"40"_s};
    QTest::newRow("figure pasted over a long text")
        << longText << u"12.75"_s << QString() << QStringList{longText};
    QTest::newRow("long text pasted") << u"40"_s << longText << QString() << QStringList{u"40"_s};
    QTest::newRow("long text pasted, then typed on")
        << u"40"_s << longText << u"5"_s << QStringList{longText, u"40"_s};
    QTest::newRow("figure typed over a long text")
        << longText << QString() << u"7"_s << QStringList{longText};
    QTest::newRow("long text deleted") << longText << QString() << u"\b"_s << QStringList{longText};
}

void FigureBoxTest::undo()
{
    QFETCH(QString, start);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QStringList, undone);

    FigureBox *edit = box();
    edit->setText(start);
    edit->selectAll();
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        press(edit, QKeySequence::Paste);
    }
    QTest::keyClicks(edit, typed);
    const QString edited = edit->text();
    QVERIFY(edited != start);

    for (const QString &expected : undone) {
        QVERIFY(edit->canUndo());
        press(edit, QKeySequence::Undo);
        QCOMPARE(edit->text().size(), expected.size());
        QCOMPARE(edit->text(), expected);
    }
    QVERIFY(edit->canRedo());
    press(edit, QKeySequence::Redo);
    const QString redone = undone.size() > 1 ? undone.at(undone.size() - 2) : edited;
    QCOMPARE(edit->text().size(), redone.size());
    QCOMPARE(edit->text(), redone);
}

// The menu of the right button undoes and redoes a large paste, and deletes
// a large selection, as the keys do.
void FigureBoxTest::menuUndoesLargePaste()
{
    FigureBox *edit = box();
    edit->setText(u"40"_s);
    edit->selectAll();
    QGuiApplication::clipboard()->setText(longText);
    press(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), longText);

    const auto command = [&](const QString &caption) {
        std::unique_ptr<QMenu> menu(edit->createEditMenu());
        for (QAction *action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == caption && action->isEnabled()) {
                action->trigger();
                return true;
            }
        return false;
    };
    QVERIFY(command(QLineEdit::tr("&Undo")));
    QCOMPARE(edit->text(), u"40"_s);
    QVERIFY(command(QLineEdit::tr("&Redo")));
    QCOMPARE(edit->text(), longText);

    edit->selectAll();
    QVERIFY(command(QLineEdit::tr("Delete")));
    QCOMPARE(edit->text(), QString());
    QVERIFY(command(QLineEdit::tr("&Undo")));
    QCOMPARE(edit->text(), longText);
}

// Each paste of a megabyte over the box's text held another 32 MB for undo.
void FigureBoxTest::largePastesKeepNoMemory()
{
    if (heapInUse() < 0)
        QSKIP("The heap in use is measured with glibc's malloc only.");
    FigureBox *edit = box();
    QString pasted(1024 * 1024, u'1');
    qint64 afterTwo = 0;
    for (int count = 1; count <= 10; ++count) {
        pasted.back() = QChar(static_cast<char16_t>(u'0' + count % 10));
        QGuiApplication::clipboard()->setText(pasted);
        edit->selectAll();
        press(edit, QKeySequence::Paste);
        QCOMPARE(edit->text().back(), pasted.back());
        if (count == 2)
            afterTwo = heapInUse();
    }
    const qint64 grown = heapInUse() - afterTwo;
    QVERIFY2(grown < 8 * 1024 * 1024,
             qPrintable(u"%1 bytes more after ten pastes than after two"_s.arg(grown)));

    // The last paste can still be undone.
    press(edit, QKeySequence::Undo);
    QCOMPARE(edit->text().back(), u'9');
}

// The line edit's history kept 16 bytes for each key for as long as the box
// lived; now it is let go when it grows long, and undo goes on working.
void FigureBoxTest::typingKeepsNoMemory()
{
    if (heapInUse() < 0)
        QSKIP("The heap in use is measured with glibc's malloc only.");
    FigureBox *edit = box();
    edit->setText(u"40"_s);
    const auto typeAndDelete = [&](int times) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(edit, Qt::Key_5);
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
    };
    typeAndDelete(2000);
    const qint64 before = heapInUse();
    typeAndDelete(20000);
    const qint64 grown = heapInUse() - before;
    QVERIFY2(grown < 256 * 1024, qPrintable(u"%1 bytes more after 40,000 keys"_s.arg(grown)));

    QCOMPARE(edit->text(), u"40"_s);
    QTest::keyClicks(edit, u".5"_s);
    press(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), u"40"_s);
}

QTEST_MAIN(FigureBoxTest)
#include "figurebox_test.moc"
