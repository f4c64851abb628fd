// SPDX-License-Identifier: MIT
#include "leanstyle.h"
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
    // Before the first widget, which would otherwise read the style's pictures.
    QApplication::setStyle(new LeanStyle);

    MainWindow window;
    window.show();
    return QApplication::exec();
}
