// SPDX-License-Identifier: MIT
#include "faultmessage.h"

#include <QCoreApplication>

using pricing::Box;
using pricing::FaultKind;
using pricing::Step;

namespace {

// Long pastes are shortened so that the message stays one readable line.
constexpr qsizetype quotedLength = 24;

QString tr(const char *text) { return QCoreApplication::translate("FaultMessage", text); }

// The user's text between quotation marks, isolated, so that a right-to-left
// mark or an override typed in the box cannot reorder the rest of the sentence.
QString quoted(const QString &text)
{
    QString shown = text;
    if (text.size() > quotedLength) {
        // Cut before a character, not inside the pair of halves that makes one.
        const qsizetype kept = text.at(quotedLength - 2).isHighSurrogate() ? quotedLength - 2
                                                                           : quotedLength - 1;
        shown = text.left(kept) + QChar(0x2026);
    }
    return QLatin1Char('"') + QChar(0x2068) + shown + QChar(0x2069) + QLatin1Char('"');
}

QString boxProblem(const pricing::Fault &fault, const QString &text)
{
    // An empty second yards box ends the rows, so only a box of blanks is
    // refused there; tabs, line breaks and Unicode spaces are blanks too.
    if (text.isEmpty())
        return tr("the box is empty.");
    if (text.trimmed().isEmpty())
        return tr("the box holds only blanks.");
    if (fault.kind == FaultKind::OverflowFault)
        return tr("%1 is too large to work with.").arg(quoted(text));
    return tr("%1 is not a number.").arg(quoted(text));
}

// Whether a number as typed starts with a minus sign: "-" or U+2212, perhaps
// after blanks and the direction marks that some locales write before it.
bool isNegative(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        return c == QLatin1Char('-') || c == QChar(0x2212);
    }
    return false;
}

QString stepProblem(const pricing::Fault &fault, const QString &yardsText)
{
    switch (fault.step) {
    case Step::RollLength:
        if (fault.row == 1)
            return isNegative(yardsText) ? tr("the roll length is below -910 yards.")
                                         : tr("the roll is too long (at most 910 yards).");
        return tr("the roll is too long to work with.");
    case Step::PricePerInch:
        if (fault.kind == FaultKind::DivideByZeroFault)
            return tr("the roll length comes to 0 inches.");
        return tr("the price per inch is too large to work with.");
    case Step::Cost:
        return tr("the cost is too large to work with.");
    case Step::Total:
    case Step::Profit:
        break;
    }
    return {};
}

} // namespace

QString boxName(Box box)
{
    switch (box) {
    case Box::Yards:
        return tr("vinyl in yards");
    case Box::RollPrice:
        return tr("price per roll");
    case Box::InchesUsed:
        return tr("inches used");
    }
    return {};
}

QString faultMessage(const pricing::Fault &fault, const QString &boxText)
{
    if (fault.step == Step::Total)
        return tr("The colors together cost too much to work with.");
    if (fault.step == Step::Profit)
        return tr("The charge is too large to work with.");

    const QString color = tr("Color %1").arg(fault.row);
    if (fault.box)
        return QStringLiteral("%1, %2: %3").arg(color, boxName(*fault.box), boxProblem(fault, boxText));
    return QStringLiteral("%1: %2").arg(color, stepProblem(fault, boxText));
}

std::optional<FaultBox> faultBox(const pricing::Fault &fault)
{
    if (fault.row < 1 || fault.row > 3)
        return std::nullopt;
    if (fault.box)
        return FaultBox{fault.row, *fault.box};
    switch (fault.step) {
    case Step::RollLength:
        return FaultBox{fault.row, Box::Yards};
    case Step::PricePerInch:
        // No inches to spread the price over is the roll length's fault.
        return FaultBox{fault.row, fault.kind == FaultKind::DivideByZeroFault ? Box::Yards : Box::RollPrice};
    case Step::Cost:
        return FaultBox{fault.row, Box::InchesUsed};
    case Step::Total:
    case Step::Profit:
        break;
    }
    return std::nullopt;
}
