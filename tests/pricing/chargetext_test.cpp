// SPDX-License-Identifier: MIT
#include "pricing.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace pricing {
namespace {

// A charge and the text formatCharge must give for it; the text also names the case in failures.
struct Written {
    Amount amount;
    std::string text;
};

void PrintTo(const Written &written, std::ostream *os) { *os << written.text; }

class FormatCharge : public testing::TestWithParam<Written>
{};

TEST_P(FormatCharge, WritesDollarsWithTwoDecimals)
{
    // By the Money cases, cents round half away from zero: 1,250 ten-thousandths gives $0.13. A
    // value that rounds to zero prints without a minus, as -49 does.
    EXPECT_EQ(formatCharge(GetParam().amount), GetParam().text);
}

// The extremes must print without overflow. maxCount is $922,337,203,685,477.5807 and rounds to
// .58; minCount, one further from zero, gives the same digits with a minus.
constexpr std::int64_t maxCount = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minCount = std::numeric_limits<std::int64_t>::min();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Money, FormatCharge, testing::Values(
    Written{Money{22'200}, "$2.22"},
    Written{Money{0}, "$0.00"},
    Written{Money{5'000}, "$0.50"},
    Written{Money{9'999'950}, "$1,000.00"},
    Written{Money{1'250}, "$0.13"},
    Written{Money{1'350}, "$0.14"},
    Written{Money{1'249}, "$0.12"},
    Written{Money{-22'200}, "-$2.22"},
    Written{Money{-1'250}, "-$0.13"},
    Written{Money{-49}, "$0.00"},
    Written{Money{12'345'678'900}, "$1,234,567.89"},
    Written{Money{maxCount}, "$922,337,203,685,477.58"},
    Written{Money{minCount}, "-$922,337,203,685,477.58"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Real, FormatCharge, testing::Values(
    Written{(2.22 + 40.0 / 1800.0 * 100.0) * 2, "$8.88"},
    Written{2.22 + 40.0 / 1800.0 * 100.0, "$4.44"},
    Written{1234567.891, "$1,234,567.89"},
    Written{2.675, "$2.68"},   // held a hair below 2.675
    Written{1.005, "$1.01"},
    Written{0.005, "$0.01"},
    Written{0.0049999, "$0.00"},
    Written{1e-300, "$0.00"},
    Written{999.995, "$1,000.00"},
    Written{0.0, "$0.00"},
    Written{-0.0, "$0.00"},
    Written{-0.004, "$0.00"},
    Written{-2.675, "-$2.68"},
    Written{123.0, "$123.00"},
    Written{1e15, "$1,000,000,000,000,000.00"},
    Written{9007199254740993.0, "$9,007,199,254,740,992.00"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(NoText, FormatCharge, testing::Values(
    Written{Empty{}, ""},
    Written{std::numeric_limits<double>::infinity(), ""},
    Written{std::numeric_limits<double>::quiet_NaN(), ""}));
// clang-format on

TEST(FormatChargeHuge, WritesEveryDigitOfTheLargestValues)
{
    std::string thousands;
    // These are 100 groups of three zeros, so 1e300 is expected as a one followed by 300 zeros,
    // not the exact digits of the binary64 nearest it.
    for (int group = 0; group < 100; ++group)
        thousands += ",000";
    EXPECT_EQ(formatCharge(Amount{1e300}), "$1" + thousands + ".00");
    EXPECT_EQ(formatCharge(Amount{-1e300}), "-$1" + thousands + ".00");
    const std::string max = formatCharge(Amount{std::numeric_limits<double>::max()});
    // Likewise DBL_MAX is expected as its shortest round-trip digits, 17976931348623157, then
    // zeros and two decimals.
    EXPECT_TRUE(max.starts_with("$179,769,313,486,231,570,000,")) << max;
    EXPECT_TRUE(max.ends_with(",000.00")) << max;
}

TEST(FormatChargeLocale, UsesTheUsersSeparators)
{
    // Each NumberFormat gives the decimal separator and then the grouping separator; an empty
    // grouping separator writes the digits in one run.
    const NumberFormat german{",", "."};
    const NumberFormat french{",", "\u202F"};
    const NumberFormat ungrouped{".", ""};
    EXPECT_EQ(formatCharge(Money{12'345'678'900}, german), "$1.234.567,89");
    EXPECT_EQ(formatCharge(Money{22'200}, german), "$2,22");
    EXPECT_EQ(formatCharge(Amount{-1234567.891}, french), "-$1\u202F234\u202F567,89");
    EXPECT_EQ(formatCharge(Money{12'345'678'900}, ungrouped), "$1234567.89");
}

} // namespace
} // namespace pricing
