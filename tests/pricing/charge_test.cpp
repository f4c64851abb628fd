// SPDX-License-Identifier: MIT
#include "conversions.h"

#include <gtest/gtest.h>

#include <string>

namespace pricing {
namespace {

constexpr ProfitChoice opt1{{true, false, false, false}};
constexpr ProfitChoice opt2{{false, true, false, false}};
constexpr ProfitChoice opt3{{false, false, true, false}};
constexpr ProfitChoice opt4{{false, false, false, true}};
constexpr ProfitChoice noOption{};

constexpr MaterialRow example{"50", "40", "100"};

ChargeInputs inputs(ProfitChoice profit, MaterialRow row1, MaterialRow row2 = {}, MaterialRow row3 = {})
{
    return ChargeInputs{{row1, row2, row3}, profit};
}

// The unrounded cost of a later row, in the calculation's own order of operations.
Real laterRowCost(Real yards, Real price, Real used) { return price / (yards * 3.0 * 12.0) * used; }

// A number of the given power of ten, kept alive for the views in ChargeInputs.
std::string_view powerOfTen(int exponent)
{
    static const std::string digits = "1" + std::string(400, '0');
    return std::string_view(digits).substr(0, static_cast<std::size_t>(exponent) + 1);
}

Fault conversionFault(int row, Box box, Step step)
{
    return Fault{FaultKind::ConversionFault, row, step, box};
}
Fault fault(FaultKind kind, int row, Step step) { return Fault{kind, row, step, std::nullopt}; }

struct Calculation {
    const char *name;
    ChargeInputs inputs;
    ChargeOutcome outcome;
};

void PrintTo(const Calculation &calculation, std::ostream *os) { *os << calculation.name; }

class ComputeCharge : public testing::TestWithParam<Calculation>
{};

TEST_P(ComputeCharge, GivesTheExpectedOutcome)
{
    EXPECT_EQ(computeCharge(GetParam().inputs), GetParam().outcome);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Charges, ComputeCharge, testing::Values(
    Calculation{"one row at cost", inputs(opt1, example), Amount{Money{22'200}}},
    Calculation{"one row doubled", inputs(opt2, example), Amount{Money{44'400}}},
    Calculation{"one row tripled", inputs(opt3, example), Amount{Money{66'600}}},
    Calculation{"one row quadrupled", inputs(opt4, example), Amount{Money{88'800}}},
    Calculation{"two rows, row two unrounded", inputs(opt2, example, example),
                Amount{(2.22 + laterRowCost(50, 40, 100)) * 2}},
    Calculation{"three rows", inputs(opt3, example, {"10", "20", "30"}, {"1.5", "7.25", "12"}),
                Amount{((2.22 + laterRowCost(10, 20, 30)) + laterRowCost(1.5, 7.25, 12)) * 3}},
    Calculation{"first row rounds 4.5 inches to 4", inputs(opt1, {"0.125", "1", "1"}), Amount{Money{2'500}}},
    Calculation{"second row keeps 4.5 inches", inputs(opt1, example, {"0.125", "1", "1"}),
                Amount{2.22 + laterRowCost(0.125, 1, 1)}},
    Calculation{"first row rounds 13.5 inches to 14", inputs(opt1, {"0.375", "14", "1"}), Amount{Money{10'000}}},
    Calculation{"910 yards is 32760 inches", inputs(opt1, {"910", "32760", "1"}), Amount{Money{10'000}}},
    Calculation{"911 yards fit a later row", inputs(opt1, example, {"911", "1", "1"}),
                Amount{2.22 + laterRowCost(911, 1, 1)}},
    Calculation{"0.01 yards fit a later row", inputs(opt1, example, {"0.01", "5", "1"}),
                Amount{2.22 + laterRowCost(0.01, 5, 1)}},
    Calculation{"empty second yards skips rows two and three", inputs(opt1, example, {"", "junk", "junk"}, example),
                Amount{Money{22'200}}},
    Calculation{"empty third yards skips row three", inputs(opt1, example, example, {"", "junk", "junk"}),
                Amount{2.22 + laterRowCost(50, 40, 100)}},
    Calculation{"negative inches used", inputs(opt4, {"50", "40", "-100"}), Amount{Money{-88'800}}},
    Calculation{"first selected option decides", inputs({{false, true, true, true}}, example), Amount{Money{44'400}}},
    Calculation{"pasted and dollar forms", inputs(opt1, {"50\n", "$40", "\u00A0100\r\n"}), Amount{Money{22'200}}},
    Calculation{"no option", inputs(noOption, example), NoResult{}}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faults, ComputeCharge, testing::Values(
    Calculation{"empty first row", inputs(opt1, {"", "", ""}),
                conversionFault(1, Box::Yards, Step::RollLength)},
    Calculation{"blank second yards", inputs(opt1, example, {" ", "40", "100"}),
                conversionFault(2, Box::Yards, Step::RollLength)},
    Calculation{"911 yards before the price is read", inputs(opt1, {"911", "junk", "100"}),
                fault(FaultKind::OverflowFault, 1, Step::RollLength)},
    Calculation{"negative roll beyond 16 bits", inputs(opt1, {"-911", "40", "100"}),
                fault(FaultKind::OverflowFault, 1, Step::RollLength)},
    Calculation{"price read before dividing", inputs(opt1, {"0.01", "junk", "100"}),
                conversionFault(1, Box::RollPrice, Step::PricePerInch)},
    Calculation{"0.01 yards round to no inches", inputs(opt1, {"0.01", "5", "junk"}),
                fault(FaultKind::DivideByZeroFault, 1, Step::PricePerInch)},
    Calculation{"nothing over nothing", inputs(opt1, {"0", "0", "1"}),
                fault(FaultKind::DivideByZeroFault, 1, Step::PricePerInch)},
    Calculation{"exponent forms are not read", inputs(opt1, {"1", "1e20", "1"}),
                conversionFault(1, Box::RollPrice, Step::PricePerInch)},
    Calculation{"price per inch beyond Money", inputs(opt1, {"1", "100,000,000,000,000,000", "x"}),
                fault(FaultKind::OverflowFault, 1, Step::PricePerInch)},
    Calculation{"first cost beyond Money", inputs(opt1, {"1", "36", "1,000,000,000,000,000"}),
                fault(FaultKind::OverflowFault, 1, Step::Cost)},
    Calculation{"two dollar signs", inputs(opt1, {"50", "$$40", "100"}),
                conversionFault(1, Box::RollPrice, Step::PricePerInch)},
    Calculation{"bad inches used", inputs(opt1, {"50", "40", "1,00"}),
                conversionFault(1, Box::InchesUsed, Step::Cost)},
    Calculation{"second row of no length", inputs(opt1, example, {"0", "5", "1"}),
                fault(FaultKind::DivideByZeroFault, 2, Step::PricePerInch)},
    Calculation{"third row read before the total", inputs(opt1, example, {"1", powerOfTen(308), "64"},
                                                          {"1", powerOfTen(308), "junk"}),
                conversionFault(3, Box::InchesUsed, Step::Cost)},
    Calculation{"total beyond binary64", inputs(opt1, example, {"1", powerOfTen(308), "64"},
                                                {"1", powerOfTen(308), "64"}),
                fault(FaultKind::OverflowFault, 0, Step::Total)},
    Calculation{"second cost beyond binary64", inputs(opt1, example, {"0.001", powerOfTen(306), "1000"}),
                fault(FaultKind::OverflowFault, 2, Step::Cost)},
    Calculation{"profit beyond Money", inputs(opt2, {"0.03", "900,000,000,000,000", "1"}),
                fault(FaultKind::OverflowFault, 0, Step::Profit)},
    Calculation{"a fault wins over no option", inputs(noOption, {"abc", "40", "100"}),
                conversionFault(1, Box::Yards, Step::RollLength)}));
// clang-format on

TEST(ComputeChargeLocale, ReadsTheUsersSeparators)
{
    const NumberFormat german{",", "."};
    EXPECT_EQ(computeCharge(inputs(opt1, {"50", "40", "100"}), german), ChargeOutcome{Amount{Money{22'200}}});
    EXPECT_EQ(computeCharge(inputs(opt1, {"1", "36", "1,5"}), german), ChargeOutcome{Amount{Money{15'000}}});
    EXPECT_EQ(computeCharge(inputs(opt1, {"1,5", "40", "100"})),
              ChargeOutcome{conversionFault(1, Box::Yards, Step::RollLength)});
    const NumberFormat french{
        .decimalSeparator = ",", .groupSeparator = "\u202F", .otherGroupSeparators = {" "}};
    EXPECT_EQ(computeCharge(inputs(opt1, {"1", "3 600", "1,5"}), french),
              ChargeOutcome{Amount{Money{1'500'000}}});
}

} // namespace
} // namespace pricing
