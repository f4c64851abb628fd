// SPDX-License-Identifier: MIT
// The caption and About name the version, as the user reads them, and About says
// who holds the copyright and under which license. A new version changes the
// texts expected here, as it adds its entry to packaging/changelog.

#include "dialogguard.h"
#include "mainwindow.h"
#include "messageboxcatcher.h"

#include <QAction>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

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
    QCOMPARE(window.windowTitle(), u"Flendrax Calculator: By Zorvanek V0.1"_s);
}

void VersionTest::about_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("name and version") << u"Flendrax Calculator, version 0.1"_s;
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
