// SPDX-License-Identifier: MIT
#pragma once

// The pricing engine: what the vinyl a job used costs, and what to charge for it.
// Plain values and pure functions only: no state, no I/O, safe from any thread.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pricing {

// Every box text is read into a Real; all arithmetic on it is plain binary64.
using Real = double;
static_assert(std::numeric_limits<Real>::is_iec559, "Real must be IEEE-754 binary64");

// The first row's roll length, in whole inches.
using WholeInches = std::int16_t;

// An exact amount of money in ten-thousandths of a currency unit.
struct Money {
    static constexpr std::int64_t countPerUnit = 10'000;
    std::int64_t count = 0;

    friend constexpr bool operator==(Money, Money) = default;
};

// A row that was not taken.
struct Empty {
    friend constexpr bool operator==(Empty, Empty) = default;
};

// A row cost or a running total.
using Amount = std::variant<Empty, Money, Real>;

// How the user's locale writes numbers, and what else it reads. Separators are
// UTF-8 and may be several bytes (French groups digits with U+202F); an empty
// grouping separator means no grouping.
struct NumberFormat {
    std::string decimalSeparator = ".";                // written in the charge text, and read
    std::string groupSeparator = ",";                  // written in the charge text, and read
    std::vector<std::string> otherDecimalSeparators{}; // also read, never written
    std::vector<std::string> otherGroupSeparators{};   // also read, never written
    // Besides whole groups of three, the locale's own grouping is read: a last
    // group of groupSize digits and groups of higherGroupSize above it
    // (3 and 2 read 12,34,567.5).
    int groupSize = 3;
    int higherGroupSize = 3;
    // The first of the ten code points the locale writes as 0 to 9; they are
    // read as digits besides the ASCII, Arabic-Indic and Devanagari ones.
    char32_t zeroDigit = U'0';

    friend bool operator==(const NumberFormat &, const NumberFormat &) = default;
};

enum class FaultKind : std::uint8_t {
    ConversionFault,   // a box text is not a number
    OverflowFault,     // a value does not fit its kind, or is beyond binary64
    DivideByZeroFault, // a divisor is zero
};

// The three boxes of a row, in the window's columns.
enum class Box : std::uint8_t { Yards, RollPrice, InchesUsed };

// One of the nine boxes.
struct BoxPosition {
    int row = 1; // 1 to 3
    Box column = Box::Yards;

    friend constexpr bool operator==(BoxPosition, BoxPosition) = default;
};

// Why a calculation stopped, finer than the FaultKind it comes with.
enum class FaultReason : std::uint8_t {
    EmptyBox,             // ConversionFault: the box holds nothing
    BlankBox,             // ConversionFault: only blanks and direction marks
    NotANumber,           // ConversionFault: anything else that does not read
    NumberTooLarge,       // OverflowFault: the box's number is beyond binary64
    RollBelowLimit,       // OverflowFault: the first row's roll is below -32768 whole inches
    RollAboveLimit,       // OverflowFault: the first row's roll is above 32767 whole inches
    RollTooLarge,         // OverflowFault: a later row's roll in inches is beyond binary64
    NoInches,             // DivideByZeroFault: the roll comes to 0 inches
    PricePerInchTooLarge, // OverflowFault
    CostTooLarge,         // OverflowFault
    TotalTooLarge,        // OverflowFault: the rows' costs added up
    ChargeTooLarge,       // OverflowFault: the total times the profit multiplier
};

// Why and where a calculation stopped.
struct Fault {
    FaultKind kind = FaultKind::ConversionFault;
    FaultReason reason = FaultReason::EmptyBox;
    // The box to correct: the one that did not read, the yards for a roll
    // length, the price for a price per inch and the inches used for a cost.
    // None when the rows only together are at fault (the total and the charge).
    std::optional<BoxPosition> box;

    friend bool operator==(const Fault &, const Fault &) = default;
};

// One color of vinyl, as the user typed it.
struct MaterialRow {
    std::string_view yards;
    std::string_view rollPrice;
    std::string_view inchesUsed;
};

// The states of the four profit options; index 0 is "pay for vinyl" (times 1),
// then times 2, 3 and 4. The first selected one decides.
struct ProfitChoice {
    std::array<bool, 4> selected{};
};

// Everything a calculation reads, exactly as it stands in the window.
struct ChargeInputs {
    std::array<MaterialRow, 3> rows{};
    ProfitChoice profit{};
};

// No profit option was selected.
struct NoResult {
    friend constexpr bool operator==(NoResult, NoResult) = default;
};

// A charge (Money or Real), no result, or the first fault met.
using ChargeOutcome = std::variant<NoResult, Amount, Fault>;

// Works out the charge. Makes no heap allocation.
[[nodiscard]] ChargeOutcome computeCharge(const ChargeInputs &inputs, const NumberFormat &format = {});

// Writes a charge as "$###,##0.00" with the given separators, rounded half away
// from zero; a negative charge gets a leading "-". Empty and non-finite amounts
// have no charge text and give an empty string.
[[nodiscard]] std::string formatCharge(const Amount &amount, const NumberFormat &format = {});

} // namespace pricing
