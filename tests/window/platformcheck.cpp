// SPDX-License-Identifier: MIT
// Each window test runs on the platform that its environment names, or not at all.
// The Windows build runs the tests under wine, which hands QT_* variables on to
// Windows programs only under other names: a test that ran on another platform
// than asked would prove nothing.

#include <QGuiApplication>

namespace {

void checkPlatform()
{
    const QString expected = qEnvironmentVariable("FLENDRAX_EXPECTED_PLATFORM");
    const QString platform = QGuiApplication::platformName();
    if (!expected.isEmpty() && platform != expected)
        qFatal("The test runs on the %s platform, not on %s as its environment asks", qPrintable(platform),
               qPrintable(expected));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(checkPlatform)
