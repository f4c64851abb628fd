// SPDX-License-Identifier: MIT
#include "conversions.h"
#include "localeformats.h"
#include "samebits.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>

namespace pricing {

// A format by its locale rather than its address.
void PrintTo(const NumberFormat *format, std::ostream *os) { *os << testformats::formatName(*format); }

namespace {

// The formats the window builds from these locales.
const NumberFormat &english = testformats::localeFormat("en_US");
// These references are bound once, at static initialization, to what testformats::localeFormat
// returns. The suites below store their addresses, so those formats must live as long as the
// tests.
const NumberFormat &german = testformats::localeFormat("de_DE");
const NumberFormat &french = testformats::localeFormat("fr_FR");
const NumberFormat &swiss = testformats::localeFormat("de_CH");
const NumberFormat &norwegian = testformats::localeFormat("nb_NO");
// An empty locale name gives, by the tests below, a dot decimal separator and no grouping, so
// "1,234.5" is refused.
const NumberFormat &ungrouped = testformats::localeFormat("");
// By their tables, egyptian and persian read U+066C grouping and U+066B decimals with their own
// digits. Both also take a plain dot as the decimal separator and refuse a comma.
const NumberFormat &egyptian = testformats::localeFormat("ar_EG");
const NumberFormat &persian = testformats::localeFormat("fa_IR");
// hindi groups in twos above the last three digits, as in 12,34,567. It also reads English threes,
// as in 1,234,567.5, but not a mix of the two.
const NumberFormat &hindi = testformats::localeFormat("hi_IN");
// bengali groups like hindi, using its own digits; en_US refuses those digits.
const NumberFormat &bengali = testformats::localeFormat("bn_BD");

// A text and its expected binary64, compared bit for bit so that "-0" must give -0.0.
struct Reading {
    std::string text;
    std::optional<Real> value; // nullopt: ConversionFault
};

// Control characters and bytes outside ASCII are shown as \xNN, so that a line
// break or a malformed byte can be seen in a failure.
void PrintTo(const Reading &reading, std::ostream *os)
{
    *os << '"';
    for (const char c : reading.text) {
        // The cast makes bytes from 0x80 up compare as large values rather than as negative chars;
        // 0x7F is escaped along with the controls.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20U || byte >= 0x7FU) {
            // Room for a backslash, an x, two hex digits and snprintf's terminating null.
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
            *os << escaped.data();
        } else {
            *os << c;
        }
    }
    *os << '"';
}

// Reads the text in the given format and checks either the exact bits or, for a refusal, that the
// fault is a ConversionFault rather than an overflow.
void expectReading(const Reading &reading, const NumberFormat &format)
{
    const Result<Real> result = textToReal(reading.text, format);
    // A mismatch here stops the case before value() or fault() is called on the wrong side.
    ASSERT_EQ(result.ok(), reading.value.has_value());
    if (reading.value)
        EXPECT_PRED2(sameBits, result.value(), *reading.value);
    else
        EXPECT_EQ(result.fault(), FaultKind::ConversionFault);
}

// One table per locale; each case is read in that locale's format.
class TextToReal : public testing::TestWithParam<std::tuple<const NumberFormat *, Reading>>
{};

// Each tuple holds a format pointer and one reading from that format's table.
TEST_P(TextToReal, ReadsOrRefuses) { expectReading(std::get<1>(GetParam()), *std::get<0>(GetParam())); }

// A case by its format and its place in the table: de_DE_3.
std::string caseName(const testing::TestParamInfo<TextToReal::ParamType> &info)
{
    // info.index counts through the whole generated sequence. In EveryLocale, where Combine pairs
    // ten formats with each reading, it runs across all pairs and is not the reading's place in
    // its list.
    return testformats::formatName(*std::get<0>(info.param)) + '_' + std::to_string(info.index);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(English, TextToReal, testing::Combine(testing::Values(&english), testing::Values(
    Reading{"12", 12.0},
    Reading{" 12 ", 12.0},
    Reading{"+5", 5.0},
    Reading{"-5", -5.0},
    Reading{".5", 0.5},
    Reading{"5.", 5.0},
    Reading{"0.1", 0.1},
    Reading{"-0", -0.0},
    Reading{"-0.000", -0.0},
    Reading{"007.50", 7.5},
    Reading{"0.0222", 0.0222},
    Reading{"1,234,567.5", 1234567.5},
    Reading{"1,234", 1234.0},
    Reading{"12,345.25", 12345.25},
    Reading{"1234567", 1234567.0},
    Reading{"$1,234.50", 1234.5},
    Reading{"1,234 ", 1234.0},
    Reading{"", {}},
    Reading{"-", {}},
    Reading{"+", {}},
    Reading{".", {}},
    Reading{"-.", {}},
    Reading{",", {}},
    Reading{"abc", {}},
    Reading{"12a", {}},
    Reading{"nan", {}},
    Reading{"inf", {}},
    Reading{"-infinity", {}},
    Reading{"0x1A", {}},
    Reading{"1e5", {}},
    Reading{"--5", {}},
    Reading{"+-5", {}},
    Reading{"5-", {}},
    Reading{"- 5", {}},
    Reading{"1 234", {}},
    Reading{"1\u00A0234", {}},
    Reading{"1'234", {}},
    Reading{"1.2.3", {}},
    Reading{"1,23", {}}, // a European 1.23 must not become 123
    Reading{"1,2345", {}},
    Reading{"1234,567", {}},
    Reading{",123", {}},
    Reading{"1,,234", {}},
    Reading{"1,234,56", {}},
    Reading{"1,234,", {}},
    Reading{"0,123", {}}, // a European 0.123 must not become 123
    Reading{"000,123", {}},
    Reading{"12,34,567", {}}, // grouped as in India, not in English
    Reading{"1,234.5,6", {}},
    Reading{"\u09EA\u09E6", {}}, // Bengali digits, not this locale's
    Reading{std::string("1\0", 2), {}})), caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(German, TextToReal, testing::Combine(testing::Values(&german), testing::Values(
    Reading{"1.234,5", 1234.5},
    Reading{"1,5", 1.5},
    Reading{"-1.000.000", -1e6},
    Reading{"$1.234,50", 1234.5},
    Reading{"1.5", {}},
    Reading{"1.23", {}},
    Reading{"0.123", {}},
    Reading{"1,5,0", {}},
    Reading{"1 234,5", {}},
    Reading{"1'234,5", {}})), caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(French, TextToReal, testing::Combine(testing::Values(&french), testing::Values(
    Reading{"1\u202F234,5", 1234.5},
    Reading{"1 234,5", 1234.5},
    Reading{"1\u00A0234,5", 1234.5},
    Reading{"-1 234 567", -1234567.0},
    Reading{"1 234 ", 1234.0},
    Reading{"\u202F1 234\u202F", 1234.0},
    Reading{"$ 1 234,50", 1234.5},
    Reading{"1,5", 1.5},
    Reading{"1 23", {}},
    Reading{"1 2345", {}},
    Reading{"12 34", {}},
    Reading{"0 123", {}},
    Reading{"1  234", {}},
    Reading{"1 234 ,5", {}},
    Reading{"1 234\u00A0567", {}}, // one grouping separator throughout
    Reading{"1\n234", {}},
    Reading{"1\t234", {}},
    Reading{"1.234,5", {}},
    Reading{"1.5", {}})), caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Swiss, TextToReal, testing::Combine(testing::Values(&swiss), testing::Values(
    Reading{"1'234.5", 1234.5},
    Reading{"1\u2019234.5", 1234.5},
    Reading{"12'345'678", 12345678.0},
    Reading{"-1'000", -1000.0},
    Reading{"1'23", {}},
    Reading{"1'234'5", {}},
    Reading{"'123", {}},
    Reading{"1''234", {}},
    Reading{"1'234\u2019567", {}},
    Reading{"1 234.5", {}},
    Reading{"1,5", {}})), caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(EgyptianArabic, TextToReal, testing::Combine(testing::Values(&egyptian), testing::Values(
    Reading{"\u0661\u066C\u0662\u0663\u0664\u066B\u0665", 1234.5},       // ١٬٢٣٤٫٥
    Reading{"\u061C-\u0661\u066C\u0662\u0663\u0664\u066B\u0665", -1234.5}, // as the locale writes it
    Reading{"\u0661\u0662\u0663\u0664.\u0665", 1234.5},
    Reading{"\u0661\u066C\u0662\u0663\u0664.\u0665", 1234.5},
    Reading{"1234.5", 1234.5},
    Reading{"$\u0664\u0660", 40.0},
    Reading{"\u0664\u0660\u200F", 40.0},
    Reading{"1,234.5", {}}, // a comma might be either convention: refused, not guessed
    Reading{"1,5", {}},
    Reading{"\u0661\u066C\u0662\u0663", {}},
    Reading{"\u0661\u066B\u0662.\u0663", {}})), caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Persian, TextToReal, testing::Combine(testing::Values(&persian), testing::Values(
    Reading{"\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5", 1234.5},               // ۱٬۲۳۴٫۵
    Reading{"\u200E\u2212\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5", -1234.5},  // as the locale writes it
    Reading{"\u200E-\u200E\u06F4\u06F0", -40.0},                                 // as Pashto writes it
    Reading{"\u06F1\u06F2\u06F3\u06F4.\u06F5", 1234.5},
    Reading{"\u06F12\u0663", 123.0}, // digits of different sets, each read for its value
    Reading{"\u06F1,\u06F2\u06F3\u06F4", {}},
    Reading{"\u06F1\u066C\u06F2\u06F3", {}})), caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Hindi, TextToReal, testing::Combine(testing::Values(&hindi), testing::Values(
    Reading{"12,34,567.5", 1234567.5},
    Reading{"1,23,45,67,890", 1234567890.0},
    Reading{"1,234,567.5", 1234567.5},
    Reading{"12,345", 12345.0},
    Reading{"-1,00,000", -100000.0},
    Reading{"\u0967\u0968,\u0969\u096A,\u096B\u096C\u096D.\u096B", 1234567.5}, // Devanagari digits
    Reading{"1,23", {}},
    Reading{"12,34,56", {}},
    Reading{"123,45,678", {}},
    Reading{"1,234,56,789", {}},
    Reading{"12,34,567,890", {}},
    Reading{"0,12,345", {}})), caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bengali, TextToReal, testing::Combine(testing::Values(&bengali), testing::Values(
    Reading{"\u09E7,\u09E8\u09E9,\u09EA\u09EB\u09EC.\u09EB", 123456.5}, // ১,২৩,৪৫৬.৫
    Reading{"\u09EA\u09E6", 40.0},
    Reading{"\u09E7,\u09E8\u09E9", {}})), caseName);
// clang-format on

// What reads the same in every locale: blanks and bidi marks around a number, the
// signs, a dollar sign and digits of the Arabic and Devanagari sets.
// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryLocale, TextToReal, testing::Combine(
    testing::Values(&english, &german, &french, &swiss, &norwegian, &ungrouped, &egyptian, &persian, &hindi, &bengali),
    testing::Values(
        Reading{"36\n", 36.0}, // a spreadsheet cell, copied
        Reading{"36\r\n", 36.0},
        Reading{"\t36", 36.0},
        Reading{" \n 36 \r\n", 36.0},
        Reading{"\u00A036\u202F", 36.0},
        Reading{"\u300036\u2003", 36.0},
        Reading{"\u205F36\u1680", 36.0},
        Reading{"\u200F36\u200E", 36.0},
        Reading{"\u061C-36", -36.0},
        Reading{"-\u200E36", -36.0},
        Reading{"\u221236", -36.0},
        Reading{"$40", 40.0},
        Reading{"-$40", -40.0},
        Reading{"+$40", 40.0},
        Reading{"\u2212$40", -40.0},
        Reading{"$ 40", 40.0},
        Reading{"$\u00A040", 40.0},
        Reading{" $40\n", 40.0},
        Reading{"-$0", -0.0},
        Reading{"\u0664\u0660", 40.0},
        Reading{"\u06F4\u06F0", 40.0},
        Reading{"\u096A\u0966", 40.0},
        Reading{" ", {}},
        Reading{"\t", {}},
        Reading{"\r\n", {}},
        Reading{"\u00A0\u3000", {}},
        Reading{"\u200E", {}},
        Reading{"$", {}},
        Reading{"-$", {}},
        Reading{"$ ", {}},
        Reading{"$$40", {}},
        Reading{"40$", {}},
        Reading{"$-40", {}},
        Reading{"- $40", {}},
        Reading{"$4$0", {}},
        Reading{"US$40", {}},
        Reading{"\u20AC40", {}}, // the euro sign
        Reading{"\u2212\u221240", {}},
        Reading{"5\u2212", {}},
        Reading{"-\u00A05", {}},
        Reading{"3\n6", {}}, // a line break inside a number
        Reading{"3 6", {}},
        Reading{"4\u200E0", {}},
        Reading{"\u200B36", {}}, // a zero width space is no blank
        Reading{"\xC0\xB0", {}}, // an overlong "0"
        Reading{"\xE0\x81\xA0", {}},
        Reading{"\xED\xA0\x80", {}}, // a surrogate
        Reading{"40\xFF", {}},
        Reading{"\x80" "40", {}},
        Reading{"4\xD9", {}}, // the first byte of an Arabic-Indic digit
        Reading{"\xD9\xA0\xA0", {}})), caseName);
// clang-format on

TEST(TextToRealFormat, ASeparatorThatIsADecimalSeparatorNeverGroups)
{
    // The dot is both the grouping separator and another decimal separator, and is then read only
    // as a decimal point. So "1.234" is 1.234, like "1,234", and two dots are refused.
    const NumberFormat format{
        .decimalSeparator = ",", .groupSeparator = ".", .otherDecimalSeparators = {"."}};
    EXPECT_EQ(textToReal("1.234", format).value(), 1.234);
    EXPECT_EQ(textToReal("1,234", format).value(), 1.234);
    EXPECT_EQ(textToReal("1.234.567", format).fault(), FaultKind::ConversionFault);
}

TEST(TextToRealFormat, ReadsOnlyTheSeparatorsItIsGiven)
{
    // Given only U+202F for grouping, a plain space is refused, although the fr_FR format from
    // localeFormat accepts plain and no-break spaces, as the French table shows.
    const NumberFormat bareFrench{",", "\u202F"};
    EXPECT_EQ(textToReal("1\u202F234,5", bareFrench).value(), 1234.5);
    EXPECT_EQ(textToReal("1 234,5", bareFrench).fault(), FaultKind::ConversionFault);
    // ungrouped has a dot as its decimal separator and no grouping separator at all.
    EXPECT_EQ(textToReal("1234.5", ungrouped).value(), 1234.5);
    EXPECT_EQ(textToReal("1,234.5", ungrouped).fault(), FaultKind::ConversionFault);
}

TEST(TextToRealPrecision, RoundsCorrectlyEvenPastEightHundredDigits)
{
    // 2^53 + 1 lies exactly between 2^53 and 2^53 + 2. A correct reader rounds it to the even
    // 2^53, and rounds it to 2^53 + 2 once any nonzero digit follows, however far out.
    const std::string twoTo53PlusOne = "9007199254740993"; // halfway between two binary64s
    EXPECT_EQ(textToReal(twoTo53PlusOne).value(), 9007199254740992.0);
    EXPECT_EQ(textToReal(twoTo53PlusOne + ".0000001").value(), 9007199254740994.0);
    // 900 zeros put the deciding 1 past the first 800 digits, so digits cut off there would round
    // the wrong way. Without the 1, the zeros leave a tie and the even value.
    const std::string zeros(900, '0');
    EXPECT_EQ(textToReal(twoTo53PlusOne + "." + zeros + "1").value(), 9007199254740994.0);
    EXPECT_EQ(textToReal(twoTo53PlusOne + "." + zeros).value(), 9007199254740992.0);
    // The same halfway value with grouping commas and a small fraction rounds up as well.
    EXPECT_EQ(textToReal("9,007,199,254,740,993.000001").value(), 9007199254740994.0);
}

TEST(TextToRealPrecision, ReadsTheLargestAndTiniestValues)
{
    const std::string dblMax =
        "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781"
        "7154045"
        "8953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455"
        "1339423"
        "04583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";
    // Read digit for digit, the largest finite value must come back as DBL_MAX itself, not as an
    // overflow.
    EXPECT_EQ(textToReal(dblMax).value(), DBL_MAX);
    // A one 401 places after the point is far below the smallest subnormal, about 4.9e-324, so it
    // rounds to zero and keeps the sign of the text.
    EXPECT_PRED2(sameBits, textToReal("0." + std::string(400, '0') + "1").value(), 0.0);
    EXPECT_PRED2(sameBits, textToReal("-0." + std::string(400, '0') + "1").value(), -0.0);
}

TEST(TextToRealPrecision, ValuesBeyondBinary64AreAnOverflow)
{
    // 10^309 is past DBL_MAX, about 1.8e308. The result is an OverflowFault rather than a
    // ConversionFault, even with a sign and a fraction, or a dollar sign and a line break around
    // the digits.
    EXPECT_EQ(textToReal("1" + std::string(309, '0')).fault(), FaultKind::OverflowFault);
    EXPECT_EQ(textToReal("-1" + std::string(400, '0') + ".5").fault(), FaultKind::OverflowFault);
    EXPECT_EQ(textToReal("$1" + std::string(309, '0') + "\n").fault(), FaultKind::OverflowFault);
}

TEST(TextToRealPrecision, HandlesAPastedMegabyte)
{
    // A million threes after the point read as the binary64 nearest 1/3. A million nines overflow,
    // and a million letters or blanks are refused.
    EXPECT_EQ(textToReal("0." + std::string(1 << 20, '3')).value(), 1.0 / 3.0);
    EXPECT_EQ(textToReal(std::string(1 << 20, '9')).fault(), FaultKind::OverflowFault);
    EXPECT_EQ(textToReal(std::string(1 << 20, 'x')).fault(), FaultKind::ConversionFault);
    EXPECT_EQ(textToReal(std::string(1 << 20, ' ')).fault(), FaultKind::ConversionFault);
    // An Arabic-Indic zero and decimal separator followed by 2^19 Arabic-Indic threes, two UTF-8
    // bytes each, again about a megabyte, read with egyptian.
    std::string arabicThirds = "\u0660\u066B";
    for (int i = 0; i < 1 << 19; ++i)
        arabicThirds += "\u0663";
    EXPECT_EQ(textToReal(arabicThirds, egyptian).value(), 1.0 / 3.0);
}

} // namespace
} // namespace pricing
