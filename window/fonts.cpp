#include "fonts.h"

#include <QStringList>

namespace {

using namespace Qt::Literals::StringLiterals;

struct Faces {
    QStringList families;
    QFont::StyleHint hint;
};

// Romande ADF Style, like Algerian, is a decorative serif with capitals only.
Faces facesFor(layout::Face face)
{
    switch (face) {
    case layout::Face::Algerian:
        return {{u"Algerian"_s, u"Romande ADF Style Std"_s}, QFont::Serif};
    case layout::Face::Perpetua:
        return {{u"Perpetua"_s, u"Liberation Serif"_s}, QFont::Serif};
    case layout::Face::MsSansSerif:
    case layout::Face::Standard:
        break;
    }
    return {{u"MS Sans Serif"_s, u"Liberation Sans"_s}, QFont::SansSerif};
}

} // namespace

QFont fontFor(const layout::Font &font)
{
    const Faces faces = facesFor(font.face);
    QFont result;
    result.setFamilies(faces.families);
    result.setStyleHint(faces.hint);
    result.setPointSizeF(font.points);
    result.setBold(font.weight == layout::Weight::Bold);
    return result;
}
