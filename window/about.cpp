// SPDX-License-Identifier: MIT
#include "about.h"

#include "version.h"

#include <QCoreApplication>

QString aboutText()
{
    // The source text is the key for the translation lookup, so changing it loses existing
    // translations; %1 is filled after translating, and the version test expects these lines word
    // for word.
    return QCoreApplication::translate("About",
                                       "Flendrax Calculator, version %1\n"
                                       "Works out what to charge for the vinyl a job used.\n"
                                       "\n"
                                       "Copyright \u00a9 2026 The Flendrax developers\n"
                                       "Distributed under the MIT License.")
        .arg(QLatin1StringView(flendraxVersion));
}
