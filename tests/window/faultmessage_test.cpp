// SPDX-License-Identifier: MIT
#include "faultmessage.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using pricing::Box;
using pricing::Fault;
using pricing::FaultKind;
using pricing::Step;

Q_DECLARE_METATYPE(Fault)

class FaultMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void namesTheBoxAndTheProblem_data();
    void namesTheBoxAndTheProblem();
};

void FaultMessageTest::namesTheBoxAndTheProblem_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focusRow"); // 0: no box to correct
    QTest::addColumn<int>("focusBox");

    const auto yards = int(Box::Yards);
    const auto price = int(Box::RollPrice);
    const auto inches = int(Box::InchesUsed);
    QTest::newRow("not a number") << Fault{FaultKind::ConversionFault, 2, Step::Cost, Box::InchesUsed}
                                  << "abc" << u"Color 2, inches used: \"\u2068abc\u2069\" is not a number."_s
                                  << 2 << inches;
    // The isolates keep a right-to-left override inside the quotation marks.
    QTest::newRow("override typed") << Fault{FaultKind::ConversionFault, 1, Step::Cost, Box::InchesUsed}
                                    << u"\u202E12"_s
                                    << u"Color 1, inches used: \"\u2068\u202E12\u2069\" is not a number."_s
                                    << 1 << inches;
    QTest::newRow("empty box") << Fault{FaultKind::ConversionFault, 1, Step::RollLength, Box::Yards} << ""
                               << "Color 1, vinyl in yards: the box is empty." << 1 << yards;
    QTest::newRow("blank box") << Fault{FaultKind::ConversionFault, 2, Step::RollLength, Box::Yards} << "  "
                               << "Color 2, vinyl in yards: the box holds only blanks." << 2 << yards;
    QTest::newRow("line break and Unicode spaces")
        << Fault{FaultKind::ConversionFault, 1, Step::PricePerInch, Box::RollPrice}
        << u"\n\u00A0\u202F\u3000\t"_s << "Color 1, price per roll: the box holds only blanks." << 1 << price;
    QTest::newRow("long paste shortened")
        << Fault{FaultKind::ConversionFault, 1, Step::PricePerInch, Box::RollPrice}
        << QString(500, QLatin1Char('x'))
        << QStringLiteral("Color 1, price per roll: \"\u2068%1\u2026\u2069\" is not a number.")
               .arg(QString(23, QLatin1Char('x')))
        << 1 << price;
    QTest::newRow("long paste not cut inside a character")
        << Fault{FaultKind::ConversionFault, 1, Step::PricePerInch, Box::RollPrice}
        << QString(22, u'x') + u"\U0001F600"_s + QString(9, u'y')
        << u"Color 1, price per roll: \"\u2068%1\u2026\u2069\" is not a number."_s.arg(QString(22, u'x')) << 1
        << price;
    QTest::newRow("number beyond reach")
        << Fault{FaultKind::OverflowFault, 1, Step::PricePerInch, Box::RollPrice}
        << "1" + QString(400, QLatin1Char('0'))
        << QStringLiteral("Color 1, price per roll: \"\u20681%1\u2026\u2069\" is too large to work with.")
               .arg(QString(22, QLatin1Char('0')))
        << 1 << price;
    QTest::newRow("roll too long") << Fault{FaultKind::OverflowFault, 1, Step::RollLength, std::nullopt}
                                   << "911"
                                   << "Color 1: the roll is too long (at most 910 yards)." << 1 << yards;
    QTest::newRow("roll too negative")
        << Fault{FaultKind::OverflowFault, 1, Step::RollLength, std::nullopt} << " -911"
        << "Color 1: the roll length is below -910 yards." << 1 << yards;
    QTest::newRow("roll too negative, Persian minus")
        << Fault{FaultKind::OverflowFault, 1, Step::RollLength, std::nullopt} << u"\u200E\u2212911"_s
        << "Color 1: the roll length is below -910 yards." << 1 << yards;
    QTest::newRow("no inches") << Fault{FaultKind::DivideByZeroFault, 1, Step::PricePerInch, std::nullopt}
                               << "0.01"
                               << "Color 1: the roll length comes to 0 inches." << 1 << yards;
    QTest::newRow("later row no length")
        << Fault{FaultKind::DivideByZeroFault, 3, Step::PricePerInch, std::nullopt} << "0"
        << "Color 3: the roll length comes to 0 inches." << 3 << yards;
    QTest::newRow("price per inch too large")
        << Fault{FaultKind::OverflowFault, 1, Step::PricePerInch, std::nullopt} << "1e300"
        << "Color 1: the price per inch is too large to work with." << 1 << price;
    QTest::newRow("cost too large") << Fault{FaultKind::OverflowFault, 2, Step::Cost, std::nullopt} << "1000"
                                    << "Color 2: the cost is too large to work with." << 2 << inches;
    QTest::newRow("total too large") << Fault{FaultKind::OverflowFault, 0, Step::Total, std::nullopt} << ""
                                     << "The colors together cost too much to work with." << 0 << 0;
    QTest::newRow("charge too large") << Fault{FaultKind::OverflowFault, 0, Step::Profit, std::nullopt} << ""
                                      << "The charge is too large to work with." << 0 << 0;
}

void FaultMessageTest::namesTheBoxAndTheProblem()
{
    QFETCH(Fault, fault);
    QFETCH(QString, boxText);
    QFETCH(QString, message);
    QFETCH(int, focusRow);
    QFETCH(int, focusBox);

    QCOMPARE(faultMessage(fault, boxText), message);
    const std::optional<FaultBox> box = faultBox(fault);
    QCOMPARE(box.has_value(), focusRow != 0);
    if (box) {
        QCOMPARE(box->row, focusRow);
        QCOMPARE(int(box->box), focusBox);
    }
}

QTEST_GUILESS_MAIN(FaultMessageTest)
#include "faultmessage_test.moc"
