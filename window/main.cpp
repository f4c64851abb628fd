// SPDX-License-Identifier: MIT
#include "mainwindow.h"
#include "version.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Flendrax"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(flendraxVersion));
    // Ties the window to packaging/org.flendrax.Flendrax.desktop and its icon.
    QApplication::setDesktopFileName(u"org.flendrax.Flendrax"_s);

    MainWindow window;
    window.show();
    return QApplication::exec();
}
