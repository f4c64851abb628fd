// SPDX-License-Identifier: MIT
#include "faultmessage.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using pricing::Box;
using pricing::BoxPosition;
using pricing::Fault;
using pricing::FaultKind;
using pricing::FaultReason;

// This declaration lets Fault serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Fault)

class FaultMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void namesTheBoxAndTheProblem_data();
    void namesTheBoxAndTheProblem();
};

// Each row gives a fault, the text of the box it names, and the exact message expected.
void FaultMessageTest::namesTheBoxAndTheProblem_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("message");

    // The engine names the box; the window reads its text only to quote it.
    const auto at = [](int row, Box column) { return std::optional<BoxPosition>{{row, column}}; };
    // Row 2 with the inches-used column gives "Color 2, inches used", and the box text is quoted
    // between isolate marks.
    QTest::newRow("not a number") << Fault{FaultKind::ConversionFault, FaultReason::NotANumber,
                                           at(2, Box::InchesUsed)}
                                  << "abc" << u"Color 2, inches used: \"\u2068abc\u2069\" is not a number."_s;
    // The isolates keep a right-to-left override inside the quotation marks.
    QTest::newRow("override typed") << Fault{FaultKind::ConversionFault, FaultReason::NotANumber,
                                             at(1, Box::InchesUsed)}
                                    << u"\u202E12"_s
                                    << u"Color 1, inches used: \"\u2068\u202E12\u2069\" is not a number."_s;
    // An empty box and a box of blanks have separate reasons and separate wordings, and neither
    // quotes the text.
    QTest::newRow("empty box") << Fault{FaultKind::ConversionFault, FaultReason::EmptyBox, at(1, Box::Yards)}
                               << ""
                               << "Color 1, vinyl in yards: the box is empty.";
    QTest::newRow("blank box") << Fault{FaultKind::ConversionFault, FaultReason::BlankBox, at(2, Box::Yards)}
                               << "  "
                               << "Color 2, vinyl in yards: the box holds only blanks.";
    // Line feed, no-break space, narrow no-break space, ideographic space and tab all count as
    // blanks.
    QTest::newRow("line break and Unicode spaces")
        << Fault{FaultKind::ConversionFault, FaultReason::BlankBox, at(1, Box::RollPrice)}
        << u"\n\u00A0\u202F\u3000\t"_s << "Color 1, price per roll: the box holds only blanks.";
    // 500 characters are cut to the first 23, followed by an ellipsis inside the isolates.
    QTest::newRow("long paste shortened")
        << Fault{FaultKind::ConversionFault, FaultReason::NotANumber, at(1, Box::RollPrice)}
        << QString(500, QLatin1Char('x'))
        << QStringLiteral("Color 1, price per roll: \"\u2068%1\u2026\u2069\" is not a number.")
               .arg(QString(23, QLatin1Char('x')));
    // The emoji takes UTF-16 units 23 and 24, so a 23-unit cut would split it. It is dropped
    // whole, leaving only the 22 x's before the ellipsis.
    QTest::newRow("long paste not cut inside a character")
        << Fault{FaultKind::ConversionFault, FaultReason::NotANumber, at(1, Box::RollPrice)}
        << QString(22, u'x') + u"\U0001F600"_s + QString(9, u'y')
        << u"Color 1, price per roll: \"\u2068%1\u2026\u2069\" is not a number."_s.arg(QString(22, u'x'));
    // A 401-digit number is quoted as "1" plus 22 zeros, which is 23 characters, then an ellipsis.
    // This fault kind uses "too large to work with" in place of "not a number".
    QTest::newRow("number beyond reach")
        << Fault{FaultKind::OverflowFault, FaultReason::NumberTooLarge, at(1, Box::RollPrice)}
        << "1" + QString(400, QLatin1Char('0'))
        << QStringLiteral("Color 1, price per roll: \"\u20681%1\u2026\u2069\" is too large to work with.")
               .arg(QString(22, QLatin1Char('0')));
    QTest::newRow("roll too long") << Fault{FaultKind::OverflowFault, FaultReason::RollAboveLimit,
                                            at(1, Box::Yards)}
                                   << "911"
                                   << "Color 1: the roll is too long (at most 910 yards).";
    // Limit faults quote no text. A leading blank, or U+2212 after a left-to-right mark as in the
    // next row, still gives the same message.
    QTest::newRow("roll too negative")
        << Fault{FaultKind::OverflowFault, FaultReason::RollBelowLimit, at(1, Box::Yards)} << " -911"
        << "Color 1: the roll length is below -910 yards.";
    QTest::newRow("roll too negative, Persian minus")
        << Fault{FaultKind::OverflowFault, FaultReason::RollBelowLimit, at(1, Box::Yards)}
        << u"\u200E\u2212911"_s << "Color 1: the roll length is below -910 yards.";
    QTest::newRow("no inches") << Fault{FaultKind::DivideByZeroFault, FaultReason::NoInches,
                                        at(1, Box::Yards)}
                               << "0.01"
                               << "Color 1: the roll length comes to 0 inches.";
    // A no-inches fault names only its row, here row 3.
    QTest::newRow("later row no length")
        << Fault{FaultKind::DivideByZeroFault, FaultReason::NoInches, at(3, Box::Yards)} << "0"
        << "Color 3: the roll length comes to 0 inches.";
    QTest::newRow("price per inch too large")
        << Fault{FaultKind::OverflowFault, FaultReason::PricePerInchTooLarge, at(1, Box::RollPrice)}
        << "1e300"
        << "Color 1: the price per inch is too large to work with.";
    QTest::newRow("cost too large") << Fault{FaultKind::OverflowFault, FaultReason::CostTooLarge,
                                             at(2, Box::InchesUsed)}
                                    << "1000"
                                    << "Color 2: the cost is too large to work with.";
    // With no box position the message names no color, and the box text is left empty.
    QTest::newRow("total too large") << Fault{FaultKind::OverflowFault, FaultReason::TotalTooLarge,
                                              std::nullopt}
                                     << ""
                                     << "The colors together cost too much to work with.";
    QTest::newRow("charge too large")
        << Fault{FaultKind::OverflowFault, FaultReason::ChargeTooLarge, std::nullopt} << ""
        << "The charge is too large to work with.";
}

void FaultMessageTest::namesTheBoxAndTheProblem()
{
    QFETCH(Fault, fault);
    QFETCH(QString, boxText);
    QFETCH(QString, message);

    // The whole message must match exactly, including quotation marks, isolate marks and the
    // ellipsis.
    QCOMPARE(faultMessage(fault, boxText), message);
}

// The test needs no widgets, so QTEST_GUILESS_MAIN runs it under a QCoreApplication.
QTEST_GUILESS_MAIN(FaultMessageTest)
#include "faultmessage_test.moc"
