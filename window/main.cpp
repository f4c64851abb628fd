// SPDX-License-Identifier: MIT
#include "leanstyle.h"
#include "mainwindow.h"
#include "version.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether the X platform, Qt's default here, is to open the window with no display
// to open it on: Qt would find that out only by failing, and then abort with advice
// to reinstall the program. Any other platform asked for, with -platform or in
// QT_QPA_PLATFORM, is left to Qt.
[[nodiscard]] bool displayMissing([[maybe_unused]] int argc, [[maybe_unused]] char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            platforms = QString::fromLocal8Bit(argv[i + 1]);
    }
    for (const QString &platform : platforms.split(u';', Qt::SkipEmptyParts)) {
        if (platform.section(u':', 0, 0) != u"xcb"_s)
            return false;
    }
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (displayMissing(argc, argv)) {
        std::fputs("flendrax: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
                   "Start Flendrax from a desktop session.\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Flendrax"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(flendraxVersion));
    // Ties the window to packaging/org.flendrax.Flendrax.desktop and its icon.
    QApplication::setDesktopFileName(u"org.flendrax.Flendrax"_s);
    // Before the first widget, which would otherwise read the style's pictures. The
    // application owns the style and deletes it, which the analyser cannot see.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    QApplication::setStyle(new LeanStyle);

    MainWindow window;
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    window.show();
    return QApplication::exec();
}
