// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a window: the yardstick for the
// program's own start-up time and memory. Same client size, no controls; with
// the argument "text", one label, which brings in Qt's whole text stack.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(641, 537);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0)
        new QLabel(QStringLiteral("Minimal window"), &window);
    window.show();
    return QApplication::exec();
}
