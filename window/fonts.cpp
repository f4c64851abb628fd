// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

using namespace Qt::Literals::StringLiterals;

struct Faces {
    QString designed;
    QString lookAlike;
    QFont::StyleHint hint;
};

// Romande ADF Style, like Algerian, is a decorative serif with capitals only.
Faces facesFor(layout::Face face)
{
    switch (face) {
    case layout::Face::Algerian:
        return {u"Algerian"_s, u"Romande ADF Style Std"_s, QFont::Serif};
    case layout::Face::Perpetua:
        return {u"Perpetua"_s, u"Liberation Serif"_s, QFont::Serif};
    case layout::Face::MsSansSerif:
    case layout::Face::Standard:
        break;
    }
    return {u"MS Sans Serif"_s, u"Liberation Sans"_s, QFont::SansSerif};
}

// Qt looks for a family it does not find among every font on the system, and
// does it again for each size and weight; so the designed face is asked for
// only where it is installed, and its look-alike otherwise. The list of
// installed families is read once.
bool isInstalled(const QString &family)
{
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

} // namespace

QFont fontFor(const layout::Font &font)
{
    const Faces faces = facesFor(font.face);
    QFont result;
    result.setFamily(isInstalled(faces.designed) ? faces.designed : faces.lookAlike);
    result.setStyleHint(faces.hint);
    result.setPointSizeF(font.points);
    result.setBold(font.weight == layout::Weight::Bold);
    return result;
}
