#include "conversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

namespace pricing {
namespace {

const NumberFormat english{".", ","};
const NumberFormat german{",", "."};
const NumberFormat french{",", "\u202F"}; // narrow no-break space
const NumberFormat swiss{".", "\u2019"};  // right single quotation mark

struct Reading {
    std::string text;
    const NumberFormat *format;
    std::optional<Real> value; // nullopt: ConversionFault
};

void PrintTo(const Reading &reading, std::ostream *os) { *os << '"' << reading.text << '"'; }

class TextToReal : public testing::TestWithParam<Reading> {};

TEST_P(TextToReal, ReadsOrRefuses)
{
    const Reading &reading = GetParam();
    const Result<Real> result = textToReal(reading.text, *reading.format);
    ASSERT_EQ(result.ok(), reading.value.has_value());
    if (reading.value)
        EXPECT_EQ(result.value(), *reading.value);
    else
        EXPECT_EQ(result.fault(), FaultKind::ConversionFault);
}

INSTANTIATE_TEST_SUITE_P(PlainNumbers, TextToReal, testing::Values(
    Reading{"12", &english, 12.0},
    Reading{" 12 ", &english, 12.0},
    Reading{"\t 12\t", &english, 12.0},
    Reading{"+5", &english, 5.0},
    Reading{"-5", &english, -5.0},
    Reading{".5", &english, 0.5},
    Reading{"5.", &english, 5.0},
    Reading{"0.1", &english, 0.1},
    Reading{"-0", &english, -0.0},
    Reading{"007.50", &english, 7.5},
    Reading{"0.0222", &english, 0.0222}));

INSTANTIATE_TEST_SUITE_P(Grouping, TextToReal, testing::Values(
    Reading{"1,234,567.5", &english, 1234567.5},
    Reading{"1,234", &english, 1234.0},
    Reading{"12,345.25", &english, 12345.25},
    Reading{"1234567", &english, 1234567.0},
    Reading{"1.234,5", &german, 1234.5},
    Reading{"1,5", &german, 1.5},
    Reading{"-1.000.000", &german, -1e6},
    Reading{"1\u202F234,5", &french, 1234.5},
    Reading{"1,5", &french, 1.5},
    Reading{"12\u2019345.5", &swiss, 12345.5}));

INSTANTIATE_TEST_SUITE_P(NotNumbers, TextToReal, testing::Values(
    Reading{"", &english, {}},
    Reading{" ", &english, {}},
    Reading{"\t", &english, {}},
    Reading{"-", &english, {}},
    Reading{"+", &english, {}},
    Reading{".", &english, {}},
    Reading{"-.", &english, {}},
    Reading{",", &english, {}},
    Reading{"abc", &english, {}},
    Reading{"12a", &english, {}},
    Reading{"nan", &english, {}},
    Reading{"inf", &english, {}},
    Reading{"-infinity", &english, {}},
    Reading{"0x1A", &english, {}},
    Reading{"1e5", &english, {}},
    Reading{"--5", &english, {}},
    Reading{"+-5", &english, {}},
    Reading{"5-", &english, {}},
    Reading{"- 5", &english, {}},
    Reading{"1 234", &english, {}},
    Reading{"1.2.3", &english, {}},
    Reading{"$5", &english, {}},
    Reading{"1,23", &english, {}},     // a European 1.23 must not become 123
    Reading{"1,2345", &english, {}},
    Reading{"1234,567", &english, {}},
    Reading{",123", &english, {}},
    Reading{"1,,234", &english, {}},
    Reading{"1,234,56", &english, {}},
    Reading{"0,123", &english, {}},       // a European 0.123 must not become 123
    Reading{"000,123", &english, {}},
    Reading{"1,234.5,6", &english, {}},
    Reading{"1.5", &german, {}},
    Reading{"1.23", &german, {}},
    Reading{"1,5,0", &german, {}},
    Reading{"1 234,5", &french, {}},
    Reading{std::string("1\0", 2), &english, {}}));

TEST(TextToRealPrecision, RoundsCorrectlyEvenPastEightHundredDigits)
{
    const std::string twoTo53PlusOne = "9007199254740993"; // halfway between two binary64s
    EXPECT_EQ(textToReal(twoTo53PlusOne).value(), 9007199254740992.0);
    EXPECT_EQ(textToReal(twoTo53PlusOne + ".0000001").value(), 9007199254740994.0);
    const std::string zeros(900, '0');
    EXPECT_EQ(textToReal(twoTo53PlusOne + "." + zeros + "1").value(), 9007199254740994.0);
    EXPECT_EQ(textToReal(twoTo53PlusOne + "." + zeros).value(), 9007199254740992.0);
}

TEST(TextToRealPrecision, ReadsTheLargestAndTiniestValues)
{
    const std::string dblMax =
        "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045"
        "89535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423"
        "04583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";
    EXPECT_EQ(textToReal(dblMax).value(), DBL_MAX);
    EXPECT_EQ(textToReal("0." + std::string(400, '0') + "1").value(), 0.0);
    EXPECT_EQ(textToReal("-0." + std::string(400, '0') + "1").value(), -0.0);
}

TEST(TextToRealPrecision, ValuesBeyondBinary64AreAnOverflow)
{
    EXPECT_EQ(textToReal("1" + std::string(309, '0')).fault(), FaultKind::OverflowFault);
    EXPECT_EQ(textToReal("-1" + std::string(400, '0') + ".5").fault(), FaultKind::OverflowFault);
}

TEST(TextToRealPrecision, HandlesAPastedMegabyte)
{
    EXPECT_EQ(textToReal("0." + std::string(1 << 20, '3')).value(), 1.0 / 3.0);
    EXPECT_EQ(textToReal(std::string(1 << 20, '9')).fault(), FaultKind::OverflowFault);
    EXPECT_EQ(textToReal(std::string(1 << 20, 'x')).fault(), FaultKind::ConversionFault);
    EXPECT_EQ(textToReal(std::string(1 << 20, ' ')).fault(), FaultKind::ConversionFault);
}

} // namespace
} // namespace pricing
