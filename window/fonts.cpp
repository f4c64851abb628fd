// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QCoreApplication>
#include <QDir>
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
#ifdef Q_OS_WIN
    // Windows's "MS Sans Serif" is a bitmap face in six pixel sizes, drawn blocky at
    // the window's sizes; its TrueType successor draws them all cleanly.
    return {u"Microsoft Sans Serif"_s, u"Liberation Sans"_s, QFont::SansSerif};
#else
    return {u"MS Sans Serif"_s, u"Liberation Sans"_s, QFont::SansSerif};
#endif
}

// The look-alikes come with the program on Windows, in a folder beside it; they
// are made known to Qt the first time a designed face is missing.
void addBundledFaces()
{
#ifdef Q_OS_WIN
    [[maybe_unused]] static const bool added = [] {
        const QDir folder(QCoreApplication::applicationDirPath() + u"/fonts"_s);
        for (const QString &file : folder.entryList({u"*.ttf"_s, u"*.otf"_s}, QDir::Files))
            QFontDatabase::addApplicationFont(folder.filePath(file));
        return true;
    }();
#endif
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
    if (isInstalled(faces.designed)) {
        result.setFamily(faces.designed);
    } else {
        addBundledFaces();
        result.setFamily(faces.lookAlike);
    }
    result.setStyleHint(faces.hint);
    result.setPointSizeF(font.points);
    result.setBold(font.weight == layout::Weight::Bold);
    return result;
}
