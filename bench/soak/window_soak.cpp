// SPDX-License-Identifier: MIT
// Drives the window as a user at the keyboard would, for a long time, and prints
// what memory it keeps and how long a key press takes while a box holds a
// large paste. Usage: window_soak [ACTIONS [PASTES [PASTE_CHARACTERS]]]
// (default 5000 actions, 10 pastes of 1 Mi characters). On the offscreen
// platform unless QT_QPA_PLATFORM says otherwise. Under heaptrack, set
// SOAK_QUICK_EXIT=1: the program then ends without freeing anything, so that
// heaptrack_print -l shows all it still held, by where it was allocated.

#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList boxNames{u"txtVIY1"_s, u"txtPPR1"_s, u"txtIU1"_s,  u"txtVIY2"_s, u"txtPPR2"_s,
                           u"txtIU2"_s,  u"txtVIY3"_s, u"txtPPR3"_s, u"txtIU3"_s};

// The process's anonymous resident memory (heap and the like), in MiB.
double anonymousMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0)
            return std::stod(line.substr(8)) / 1024.0;
    return -1;
}

// What the program holds of the heap right now, in MiB, large blocks included,
// whatever malloc keeps back from the system.
double heapInUseMiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

void printMemory(const char *what, long count)
{
    std::printf("%-22s %7ld   anon RSS %8.1f MiB   heap in use %8.1f MiB\n", what, count, anonymousMiB(),
                heapInUseMiB());
    std::fflush(stdout);
}

// Answers every message box with OK once its event loop runs, as the user
// dismissing a warning or About with Enter would.
class MessageAnswerer : public QObject
{
public:
    MessageAnswerer() { qApp->installEventFilter(this); }
    int answered = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                QTimer::singleShot(0, box, [this, box] {
                    ++answered;
                    QTest::keyClick(box, Qt::Key_Return);
                });
            }
        return false;
    }
};

QLineEdit *box(const QWidget &window, long index)
{
    return window.findChild<QLineEdit *>(boxNames.at(static_cast<qsizetype>(index % 9)));
}

// One action of a user at the keyboard: a figure typed over a box's text, a
// wrong figure and the warning it brings, or About.
void act(MainWindow &window, long action)
{
    QLineEdit *edit = box(window, action);
    switch (action % 4) {
    case 0:
    case 1:
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, action % 2 ? u"12.75"_s : u"36"_s);
        break;
    case 2:
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, u"abc"_s);
        QTest::keyClick(window.findChild<QPushButton *>(u"cmdCal"_s), Qt::Key_Space);
        break;
    case 3:
        window.findChild<QAction *>(u"mnuAbout"_s)->trigger();
        break;
    }
    QCoreApplication::processEvents();
}

// Seconds since the timer started, once the window has handled what the
// last event brought about, its painting included.
double lap(const QElapsedTimer &timer)
{
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const long actions = args.value(1, u"5000"_s).toLong();
    const long pastes = args.value(2, u"10"_s).toLong();
    const qsizetype pasteSize = args.value(3, u"1048576"_s).toLongLong();

    MainWindow window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Without a window manager the window may never be told it is active; the
    // keys go to the widgets all the same.
    (void)QTest::qWaitForWindowActive(&window);
    MessageAnswerer answerer;

    printMemory("shown", 0);
    const long every = std::max(1L, actions / 10);
    for (long action = 1; action <= actions; ++action) {
        act(window, action);
        if (action % every == 0)
            printMemory("actions", action);
    }
    std::printf("(%d message boxes answered)\n", answerer.answered);

    // Figures copied from a spreadsheet: digits, the last one different each time.
    QString paste(pasteSize, u'1');
    QLineEdit *edit = box(window, 2);
    edit->setFocus();
    for (long count = 1; count <= pastes; ++count) {
        paste.back() = QChar(static_cast<char16_t>(u'0' + count % 10));
        QGuiApplication::clipboard()->setText(paste);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        const double seconds = lap(timer);
        printMemory("large pastes", count);
        std::printf("    (select all and paste %lld characters: %.1f ms)\n",
                    static_cast<long long>(pasteSize), seconds * 1e3);
    }

    // Key presses at the end of the large text, then the warning it brings.
    std::vector<double> seconds;
    QTest::keyClick(edit, Qt::Key_End);
    for (int press = 0; press < 10; ++press) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(edit, press % 2 ? Qt::Key_Backspace : Qt::Key_X);
        seconds.push_back(lap(timer));
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("key press with %lld characters in a box: median %.1f ms, worst %.1f ms\n",
                static_cast<long long>(edit->text().size()), seconds[seconds.size() / 2] * 1e3,
                seconds.back() * 1e3);
    QTest::keyClick(edit, Qt::Key_X);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(window.findChild<QPushButton *>(u"cmdCal"_s), Qt::Key_Space);
    std::printf("warning on that box, shown and answered: %.1f ms\n", lap(timer) * 1e3);
    printMemory("at the end", 0);
    if (qEnvironmentVariableIsSet("SOAK_QUICK_EXIT"))
        std::_Exit(0);
    return 0;
}
