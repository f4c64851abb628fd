// SPDX-License-Identifier: MIT
// The version the build was configured with is the one the window shows, in its
// caption and in About, and About says who holds the copyright and under which license.

#include "dialogguard.h"
#include "mainwindow.h"
#include "messageboxcatcher.h"

#include <QAction>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString configuredVersion = QStringLiteral(FLENDRAX_EXPECTED_VERSION);

} // namespace

class VersionTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void caption();
    void about_data();
    void about();

private:
    DialogGuard m_dialogs;
};

void VersionTest::cleanup()
{
    const QStringList unexpected = m_dialogs.takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
}

void VersionTest::caption()
{
    const MainWindow window;
    QCOMPARE(window.windowTitle(), u"Flendrax Calculator: By Zorvanek V"_s + configuredVersion);
}

void VersionTest::about_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("name and version") << u"Flendrax Calculator, version "_s + configuredVersion;
    QTest::newRow("copyright") << u"Copyright \u00a9 2026 The Flendrax developers"_s;
    QTest::newRow("license") << u"Distributed under the MIT License."_s;
}

void VersionTest::about()
{
    QFETCH(QString, line);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *about = window.findChild<QAction *>(u"mnuAbout"_s);
    QVERIFY(about);

    const MessageBoxCatcher messages;
    about->trigger();
    QCOMPARE(messages.shown().size(), 1);
    const QString text = messages.shown()[0].text;
    QVERIFY2(text.split(u'\n').contains(line), qPrintable(text));
}

QTEST_MAIN(VersionTest)
#include "version_test.moc"
