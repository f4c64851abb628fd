// SPDX-License-Identifier: MIT
#include "faultmessage.h"

#include <QCoreApplication>

using pricing::Box;
using Reason = pricing::FaultReason;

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

// What is wrong with a row's figures.
QString rowProblem(Reason reason, const QString &text)
{
    switch (reason) {
    case Reason::EmptyBox:
        return tr("the box is empty.");
    case Reason::BlankBox:
        return tr("the box holds only blanks.");
    case Reason::NotANumber:
        return tr("%1 is not a number.").arg(quoted(text));
    case Reason::NumberTooLarge:
        return tr("%1 is too large to work with.").arg(quoted(text));
    case Reason::RollBelowLimit:
        return tr("the roll length is below -910 yards.");
    case Reason::RollAboveLimit:
        return tr("the roll is too long (at most 910 yards).");
    case Reason::RollTooLarge:
        return tr("the roll is too long to work with.");
    case Reason::NoInches:
        return tr("the roll length comes to 0 inches.");
    case Reason::PricePerInchTooLarge:
        return tr("the price per inch is too large to work with.");
    case Reason::CostTooLarge:
        return tr("the cost is too large to work with.");
    case Reason::TotalTooLarge:
    case Reason::ChargeTooLarge:
        break;
    }
    return {};
}

// Whether the box's own text is at fault, so that the message names the box
// rather than a figure worked out from the row.
bool namesTheBox(Reason reason)
{
    return reason == Reason::EmptyBox || reason == Reason::BlankBox || reason == Reason::NotANumber
        || reason == Reason::NumberTooLarge;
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
    if (!fault.box) {
        // Only the total and the charge are no one box's fault.
        return fault.reason == Reason::TotalTooLarge ? tr("The colors together cost too much to work with.")
                                                     : tr("The charge is too large to work with.");
    }

    const QString color = tr("Color %1").arg(fault.box->row);
    const QString problem = rowProblem(fault.reason, boxText);
    if (namesTheBox(fault.reason))
        return QStringLiteral("%1, %2: %3").arg(color, boxName(fault.box->column), problem);
    return QStringLiteral("%1: %2").arg(color, problem);
}
