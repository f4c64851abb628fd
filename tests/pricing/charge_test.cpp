// SPDX-License-Identifier: MIT
#include "conversions.h"
#include "localeformats.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>

namespace pricing {

// For failures: names the kind, the reason and the box by number.
void PrintTo(const Fault &fault, std::ostream *os)
{
    *os << "Fault{kind " << int(fault.kind) << ", reason " << int(fault.reason);
    // Only a fault tied to one box carries a position; the total and charge overflows built by
    // wholeOverflow have none, so they print as kind and reason alone.
    if (fault.box)
        *os << ", row " << fault.box->row << " column " << int(fault.box->column);
    *os << '}';
}

namespace {

// Each option sets one of the four flags. By the charge cases, the first keeps the cost, and the
// second, third and fourth multiply it by two, three and four, so the example row's $2.22 becomes
// $4.44, $6.66 and $8.88. When more than one flag is set, the first set flag decides.
constexpr ProfitChoice opt1{{true, false, false, false}};
constexpr ProfitChoice opt2{{false, true, false, false}};
constexpr ProfitChoice opt3{{false, false, true, false}};
constexpr ProfitChoice opt4{{false, false, false, true}};
// No flag is set here. computeCharge then gives NoResult for rows that read, but a box that fails
// to read still yields its fault, as the case "a fault wins over no option" expects.
constexpr ProfitChoice noOption{};

// The boxes are in the order yards, roll price, inches used. Worked through: 50 yards is 1,800
// inches and 40 / 1,800 = 0.0222... per inch. As a first row this rounds to Money 222, in
// ten-thousandths of a dollar, and 222 × 100 inches gives 22,200, shown as $2.22. A later row
// keeps 0.0222... unrounded, so two such rows with the second option give 8.8844... as a Real.
constexpr MaterialRow example{"50", "40", "100"};

// Rows two and three default to empty MaterialRows. An empty yards box ends the rows there, so
// inputs(opt1, example) is a one-row charge. A row after an empty one is never read, even if its
// boxes hold junk.
ChargeInputs inputs(ProfitChoice profit, MaterialRow row1, MaterialRow row2 = {}, MaterialRow row3 = {})
{
    // The rows are held in order, and a fault's row number counts them from 1.
    return ChargeInputs{{row1, row2, row3}, profit};
}

// A number of the given power of ten, positive or negative, kept alive for the
// views in ChargeInputs.
const std::string &digits()
{
    // A minus, a one and 400 zeros, built once and kept for the whole run, because ChargeInputs
    // holds string_views into it. Both helpers below slice it, so their exponents can reach 400.
    static const std::string text = "-1" + std::string(400, '0');
    return text;
}
// Skips the minus: powerOfTen(3) is the view "1000", a one followed by the given number of zeros.
std::string_view powerOfTen(int exponent)
{
    return std::string_view(digits()).substr(1, static_cast<std::size_t>(exponent) + 1);
}
// Keeps the minus: negativePowerOfTen(3) is "-1000".
std::string_view negativePowerOfTen(int exponent)
{
    return std::string_view(digits()).substr(0, static_cast<std::size_t>(exponent) + 2);
}

// A fault tied to one box; rows count from 1, as the cases show.
Fault boxFault(FaultKind kind, FaultReason reason, int row, Box column)
{
    return Fault{kind, reason, BoxPosition{row, column}};
}
// A box whose text is empty, blank or not a number.
Fault notRead(FaultReason reason, int row, Box column)
{
    return boxFault(FaultKind::ConversionFault, reason, row, column);
}
// A box whose value, or a figure worked out from its row, is too large. For example, 911 yards is
// 32,796 inches, past 32,767, so a first row faults as RollAboveLimit on its yards. 910 yards,
// 32,760 inches, still fits.
Fault overflow(FaultReason reason, int row, Box column)
{
    return boxFault(FaultKind::OverflowFault, reason, row, column);
}
// A roll of no whole inches is a division by zero, blamed on the yards box that sets the roll's
// length. In a first row, 0.01 yards is 0.36 inches and rounds to 0. By contrast, 0.125 yards is
// 4.5 inches and rounds half to even to 4, so a price of 1 gives 0.25 per inch, Money 2,500.
Fault noInches(int row)
{
    return boxFault(FaultKind::DivideByZeroFault, FaultReason::NoInches, row, Box::Yards);
}
// The total and the charge are the rows' fault together, not one box's.
Fault wholeOverflow(FaultReason reason) { return Fault{FaultKind::OverflowFault, reason, std::nullopt}; }

// One case. Its name labels failures and, through caseName, names the test; the outcome is a
// charge, NoResult or a Fault.
struct Calculation {
    const char *name;
    ChargeInputs inputs;
    ChargeOutcome outcome;
};

// Only the name is printed, so a failing case is shown by what it checks rather than by its
// inputs.
void PrintTo(const Calculation &calculation, std::ostream *os) { *os << calculation.name; }

// One fixture for both the Charges and the Faults suites; each value is run through
// GivesTheExpectedOutcome.
class ComputeCharge : public testing::TestWithParam<Calculation>
{};

// A case by its name, with a _ for each run of other than letters and digits:
// "first row rounds 4.5 inches to 4" is first_row_rounds_4_5_inches_to_4.
std::string caseName(const testing::TestParamInfo<Calculation> &info)
{
    std::string name;
    bool gap = false;
    for (const char c : std::string_view(info.param.name)) {
        // The cast keeps bytes above 127 from reaching isalnum as negative values, which it does
        // not accept.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            // A gap counts only after some letter or digit has been kept, so leading characters
            // leave nothing behind.
            gap = !name.empty();
        } else {
            // The _ goes in only before the next letter or digit, so a trailing run also leaves
            // nothing. In "two rows, row two unrounded" the comma and the space together give one
            // _.
            if (gap)
                name += '_';
            name += c;
            gap = false;
        }
    }
    return name;
}

// A charge held as a Real, with the digits that tell two binary64 values apart
// (GoogleTest shows six).
std::string allDigits(const ChargeOutcome &outcome)
{
    // The outcome may be a fault, NoResult or an Amount, and an Amount may hold Money or a Real.
    // Only a Real gets its digits; anything else reads "no Real".
    const auto *amount = std::get_if<Amount>(&outcome);
    const auto *real = amount ? std::get_if<Real>(amount) : nullptr;
    if (!real)
        return "no Real";
    std::ostringstream text;
    // 17 significant digits tell any two binary64 values apart, so outcomes that look alike at
    // GoogleTest's six digits still show where they differ.
    text << std::setprecision(17) << *real;
    return text.str();
}

TEST_P(ComputeCharge, GivesTheExpectedOutcome)
{
    // Each case uses the one-argument call; the locale test below passes a NumberFormat as well.
    const ChargeOutcome outcome = computeCharge(GetParam().inputs);
    // Outcomes compare as whole variants, so a Money and a Real of the same dollar value are not
    // equal.
    EXPECT_EQ(outcome, GetParam().outcome)
        << "as Reals: " << allDigits(outcome) << " and " << allDigits(GetParam().outcome);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Charges, ComputeCharge, testing::Values(
    Calculation{"one row at cost", inputs(opt1, example), Amount{Money{22'200}}},
    Calculation{"one row doubled", inputs(opt2, example), Amount{Money{44'400}}},
    Calculation{"one row tripled", inputs(opt3, example), Amount{Money{66'600}}},
    Calculation{"one row quadrupled", inputs(opt4, example), Amount{Money{88'800}}},
    // A later row's cost is not rounded: (2.22 + 2.2222...) * 2, where a rounded one gives 8.88.
    Calculation{"two rows, row two unrounded", inputs(opt2, example, example), Amount{8.884444444444444}},
    Calculation{"three rows", inputs(opt3, example, {"10", "20", "30"}, {"1.5", "7.25", "12"}),
                Amount{16.493333333333332}},
    Calculation{"first row rounds 4.5 inches to 4", inputs(opt1, {"0.125", "1", "1"}), Amount{Money{2'500}}},
    Calculation{"second row keeps 4.5 inches", inputs(opt1, example, {"0.125", "1", "1"}),
                Amount{2.4422222222222225}},
    Calculation{"first row rounds 13.5 inches to 14", inputs(opt1, {"0.375", "14", "1"}), Amount{Money{10'000}}},
    Calculation{"910 yards is 32760 inches", inputs(opt1, {"910", "32760", "1"}), Amount{Money{10'000}}},
    Calculation{"minus 910 yards is -32760 inches", inputs(opt1, {"-910", "-32760", "1"}), Amount{Money{10'000}}},
    Calculation{"911 yards fit a later row", inputs(opt1, example, {"911", "1", "1"}),
                Amount{2.2200304915233566}},
    Calculation{"0.01 yards fit a later row", inputs(opt1, example, {"0.01", "5", "1"}),
                Amount{16.108888888888888}},
    Calculation{"empty second yards skips rows two and three", inputs(opt1, example, {"", "junk", "junk"}, example),
                Amount{Money{22'200}}},
    Calculation{"empty third yards skips row three", inputs(opt1, example, example, {"", "junk", "junk"}),
                Amount{4.442222222222222}},
    Calculation{"negative inches used", inputs(opt4, {"50", "40", "-100"}), Amount{Money{-88'800}}},
    Calculation{"first selected option decides", inputs({{false, true, true, true}}, example), Amount{Money{44'400}}},
    Calculation{"pasted and dollar forms", inputs(opt1, {"50\n", "$40", "\u00A0100\r\n"}), Amount{Money{22'200}}},
    Calculation{"no option", inputs(noOption, example), NoResult{}}), caseName);
// clang-format on

// Each fault with its reason and the box the user should correct.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Faults, ComputeCharge, testing::Values(
    // A box that does not read: empty, only blanks, or not a number.
    Calculation{"empty first row", inputs(opt1, {"", "", ""}), notRead(FaultReason::EmptyBox, 1, Box::Yards)},
    Calculation{"empty price", inputs(opt1, {"50", "", "100"}), notRead(FaultReason::EmptyBox, 1, Box::RollPrice)},
    Calculation{"empty inches in a later row", inputs(opt1, example, {"50", "40", ""}),
                notRead(FaultReason::EmptyBox, 2, Box::InchesUsed)},
    Calculation{"blank second yards", inputs(opt1, example, {" ", "40", "100"}),
                notRead(FaultReason::BlankBox, 2, Box::Yards)},
    Calculation{"a pasted line break alone", inputs(opt1, {"50", "\r\n", "100"}),
                notRead(FaultReason::BlankBox, 1, Box::RollPrice)},
    Calculation{"Unicode blanks and direction marks", inputs(opt1, {"50", "40", "\u00A0\u202F\u200E\u3000\t\u061C"}),
                notRead(FaultReason::BlankBox, 1, Box::InchesUsed)},
    Calculation{"a zero width space is no blank", inputs(opt1, {"\u200B", "40", "100"}),
                notRead(FaultReason::NotANumber, 1, Box::Yards)},
    Calculation{"a sign alone", inputs(opt1, {"50", "-", "100"}), notRead(FaultReason::NotANumber, 1, Box::RollPrice)},
    Calculation{"a dollar sign alone", inputs(opt1, {"50", " $ ", "100"}),
                notRead(FaultReason::NotANumber, 1, Box::RollPrice)},
    Calculation{"price read before dividing", inputs(opt1, {"0.01", "junk", "100"}),
                notRead(FaultReason::NotANumber, 1, Box::RollPrice)},
    Calculation{"exponent forms are not read", inputs(opt1, {"1", "1e20", "1"}),
                notRead(FaultReason::NotANumber, 1, Box::RollPrice)},
    Calculation{"two dollar signs", inputs(opt1, {"50", "$$40", "100"}),
                notRead(FaultReason::NotANumber, 1, Box::RollPrice)},
    Calculation{"bad inches used", inputs(opt1, {"50", "40", "1,00"}),
                notRead(FaultReason::NotANumber, 1, Box::InchesUsed)},
    Calculation{"third row read before the total", inputs(opt1, example, {"1", powerOfTen(308), "64"},
                                                          {"1", powerOfTen(308), "junk"}),
                notRead(FaultReason::NotANumber, 3, Box::InchesUsed)},
    Calculation{"a fault wins over no option", inputs(noOption, {"abc", "40", "100"}),
                notRead(FaultReason::NotANumber, 1, Box::Yards)},
    // A number beyond binary64 as typed.
    Calculation{"price beyond binary64", inputs(opt1, {"50", powerOfTen(309), "100"}),
                overflow(FaultReason::NumberTooLarge, 1, Box::RollPrice)},
    Calculation{"negative inches beyond binary64", inputs(opt1, example, example, {"1", "1", negativePowerOfTen(309)}),
                overflow(FaultReason::NumberTooLarge, 3, Box::InchesUsed)},
    // The first row's roll outside -32768..32767 whole inches, by the sign of the yards.
    Calculation{"911 yards before the price is read", inputs(opt1, {"911", "junk", "100"}),
                overflow(FaultReason::RollAboveLimit, 1, Box::Yards)},
    Calculation{"yards beyond binary64 once in feet", inputs(opt1, {powerOfTen(308), "40", "100"}),
                overflow(FaultReason::RollAboveLimit, 1, Box::Yards)},
    Calculation{"negative roll beyond 16 bits", inputs(opt1, {"-911", "40", "100"}),
                overflow(FaultReason::RollBelowLimit, 1, Box::Yards)},
    Calculation{"negative roll after a blank", inputs(opt1, {" -911", "40", "100"}),
                overflow(FaultReason::RollBelowLimit, 1, Box::Yards)},
    Calculation{"negative roll with the minus sign and a direction mark", inputs(opt1, {"\u200E\u2212911", "40", "100"}),
                overflow(FaultReason::RollBelowLimit, 1, Box::Yards)},
    Calculation{"negative roll with a direction mark after the sign", inputs(opt1, {"\u061C-\u200E911", "40", "100"}),
                overflow(FaultReason::RollBelowLimit, 1, Box::Yards)},
    Calculation{"negative yards beyond binary64 once in feet", inputs(opt1, {negativePowerOfTen(308), "40", "100"}),
                overflow(FaultReason::RollBelowLimit, 1, Box::Yards)},
    // A later row's roll beyond binary64, in feet or in inches, of either sign.
    Calculation{"later roll beyond binary64 in feet", inputs(opt1, example, {powerOfTen(308), "40", "100"}),
                overflow(FaultReason::RollTooLarge, 2, Box::Yards)},
    Calculation{"later roll beyond binary64 in inches", inputs(opt1, example, example, {negativePowerOfTen(307), "40", "100"}),
                overflow(FaultReason::RollTooLarge, 3, Box::Yards)},
    // A roll of no inches: the yards are to correct.
    Calculation{"0.01 yards round to no inches", inputs(opt1, {"0.01", "5", "junk"}), noInches(1)},
    Calculation{"nothing over nothing", inputs(opt1, {"0", "0", "1"}), noInches(1)},
    Calculation{"second row of no length", inputs(opt1, example, {"0", "5", "1"}), noInches(2)},
    Calculation{"third row of negative zero length", inputs(opt1, example, example, {"-0", "5", "1"}), noInches(3)},
    // Figures worked out from a row.
    Calculation{"price per inch beyond Money", inputs(opt1, {"1", "100,000,000,000,000,000", "x"}),
                overflow(FaultReason::PricePerInchTooLarge, 1, Box::RollPrice)},
    Calculation{"later price per inch beyond binary64", inputs(opt1, example, {"0.001", powerOfTen(308), "x"}),
                overflow(FaultReason::PricePerInchTooLarge, 2, Box::RollPrice)},
    Calculation{"first cost beyond Money", inputs(opt1, {"1", "36", "1,000,000,000,000,000"}),
                overflow(FaultReason::CostTooLarge, 1, Box::InchesUsed)},
    Calculation{"negative first cost beyond Money", inputs(opt1, {"1", "36", "-1,000,000,000,000,000"}),
                overflow(FaultReason::CostTooLarge, 1, Box::InchesUsed)},
    Calculation{"second cost beyond binary64", inputs(opt1, example, {"0.001", powerOfTen(306), "1000"}),
                overflow(FaultReason::CostTooLarge, 2, Box::InchesUsed)},
    // The rows together.
    Calculation{"total beyond binary64", inputs(opt1, example, {"1", powerOfTen(308), "64"},
                                                {"1", powerOfTen(308), "64"}),
                wholeOverflow(FaultReason::TotalTooLarge)},
    Calculation{"profit beyond Money", inputs(opt2, {"0.03", "900,000,000,000,000", "1"}),
                wholeOverflow(FaultReason::ChargeTooLarge)},
    Calculation{"profit beyond binary64", inputs(opt2, example, {"1", powerOfTen(308), "36"}),
                wholeOverflow(FaultReason::ChargeTooLarge)}), caseName);
// clang-format on

TEST(ComputeChargeLocale, ReadsTheUsersSeparators)
{
    // The de_DE format reads a comma as the decimal separator and a dot as grouping.
    const NumberFormat &german = testformats::localeFormat("de_DE");
    // The example row uses neither separator, so it still gives $2.22.
    EXPECT_EQ(computeCharge(inputs(opt1, {"50", "40", "100"}), german), ChargeOutcome{Amount{Money{22'200}}});
    // 1 yard is 36 inches, so a price of 36 is 1 per inch, Money 10,000. Reading "1,5" as 1.5
    // inches gives 15,000, which is $1.50.
    EXPECT_EQ(computeCharge(inputs(opt1, {"1", "36", "1,5"}), german), ChargeOutcome{Amount{Money{15'000}}});
    // Without a format the same comma is not read, and the fault points at row 1's yards.
    EXPECT_EQ(computeCharge(inputs(opt1, {"1,5", "40", "100"})),
              ChargeOutcome{notRead(FaultReason::NotANumber, 1, Box::Yards)});
    // In fr_FR a plain space groups digits: "3 600" is 3,600, which is 100 per inch, or Money
    // 1,000,000. Times 1.5 inches that gives 1,500,000, which is $150.00.
    const NumberFormat &french = testformats::localeFormat("fr_FR");
    EXPECT_EQ(computeCharge(inputs(opt1, {"1", "3 600", "1,5"}), french),
              ChargeOutcome{Amount{Money{1'500'000}}});
}

} // namespace
} // namespace pricing
