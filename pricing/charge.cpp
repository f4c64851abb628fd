// SPDX-License-Identifier: MIT
#include "conversions.h"

namespace pricing {

namespace {

constexpr Real feetPerYard = 3.0;
constexpr Real inchesPerFoot = 12.0;
constexpr std::array<int, 4> profitMultipliers{1, 2, 3, 4};

// Why a box text did not read.
[[nodiscard]] FaultReason readingFault(std::string_view text, FaultKind kind)
{
    if (kind == FaultKind::OverflowFault)
        return FaultReason::NumberTooLarge;
    if (text.empty())
        return FaultReason::EmptyBox;
    return holdsOnlyBlanks(text) ? FaultReason::BlankBox : FaultReason::NotANumber;
}

// Runs the calculation's steps one after another and keeps the first fault,
// with its reason and the box to correct. Each call returns false once a fault
// has been met, so the steps read as a plain sequence.
class Steps
{
public:
    explicit Steps(const NumberFormat &format) : m_format(format) {}

    [[nodiscard]] bool read(std::string_view text, BoxPosition box, Real &out)
    {
        const Result<Real> result = textToReal(text, m_format);
        if (!result.ok())
            return stop({result.fault(), readingFault(text, result.fault()), box});
        out = result.value();
        return true;
    }

    // A step that can only overflow, for the given reason.
    template <typename T>
    [[nodiscard]] bool check(const Result<T> &result, FaultReason reason, std::optional<BoxPosition> box,
                             T &out)
    {
        if (!result.ok())
            return stop({result.fault(), reason, box});
        out = result.value();
        return true;
    }

    // No inches to spread the price over is the roll length's fault, so the
    // yards box is the one to correct.
    [[nodiscard]] bool pricePerInch(Real price, Real rollLength, int row, Real &out)
    {
        const Result<Real> quotient = divide(price, rollLength);
        if (!quotient.ok() && quotient.fault() == FaultKind::DivideByZeroFault)
            return stop({FaultKind::DivideByZeroFault, FaultReason::NoInches, BoxPosition{row, Box::Yards}});
        return check(quotient, FaultReason::PricePerInchTooLarge, BoxPosition{row, Box::RollPrice}, out);
    }

    [[nodiscard]] const Fault &fault() const { return m_fault; }

private:
    [[nodiscard]] bool stop(const Fault &fault)
    {
        m_fault = fault;
        return false;
    }

    const NumberFormat &m_format;
    Fault m_fault;
};

// The first row rounds as it goes: the roll to whole inches, the price per inch
// and the cost to four decimals.
[[nodiscard]] bool firstRowCost(const MaterialRow &material, Steps &steps, Money &cost)
{
    constexpr int row = 1;
    constexpr BoxPosition yardsBox{row, Box::Yards};
    constexpr BoxPosition priceBox{row, Box::RollPrice};
    constexpr BoxPosition inchesBox{row, Box::InchesUsed};
    Real yards = 0;
    if (!steps.read(material.yards, yardsBox, yards))
        return false;
    // Feet and inches keep the sign of the yards, whichever step leaves the range.
    const FaultReason outOfRange = yards < 0 ? FaultReason::RollBelowLimit : FaultReason::RollAboveLimit;
    Real feet = 0;
    Real inches = 0;
    WholeInches rollLength = 0;
    Real price = 0;
    Real exactPerInch = 0;
    Money perInch;
    Real used = 0;
    Real exactCost = 0;
    return steps.check(multiply(yards, feetPerYard), outOfRange, yardsBox, feet)
        && steps.check(multiply(feet, inchesPerFoot), outOfRange, yardsBox, inches)
        && steps.check(realToWholeInches(inches), outOfRange, yardsBox, rollLength)
        && steps.read(material.rollPrice, priceBox, price)
        && steps.pricePerInch(price, static_cast<Real>(rollLength), row, exactPerInch)
        && steps.check(realToMoney(exactPerInch), FaultReason::PricePerInchTooLarge, priceBox, perInch)
        && steps.read(material.inchesUsed, inchesBox, used)
        && steps.check(multiply(moneyToReal(perInch), used), FaultReason::CostTooLarge, inchesBox, exactCost)
        && steps.check(realToMoney(exactCost), FaultReason::CostTooLarge, inchesBox, cost);
}

// The second and third rows round nothing.
[[nodiscard]] bool laterRowCost(const MaterialRow &material, int row, Steps &steps, Real &cost)
{
    const BoxPosition yardsBox{row, Box::Yards};
    const BoxPosition priceBox{row, Box::RollPrice};
    const BoxPosition inchesBox{row, Box::InchesUsed};
    Real yards = 0;
    Real feet = 0;
    Real rollLength = 0;
    Real price = 0;
    Real perInch = 0;
    Real used = 0;
    return steps.read(material.yards, yardsBox, yards)
        && steps.check(multiply(yards, feetPerYard), FaultReason::RollTooLarge, yardsBox, feet)
        && steps.check(multiply(feet, inchesPerFoot), FaultReason::RollTooLarge, yardsBox, rollLength)
        && steps.read(material.rollPrice, priceBox, price)
        && steps.pricePerInch(price, rollLength, row, perInch)
        && steps.read(material.inchesUsed, inchesBox, used)
        && steps.check(multiply(perInch, used), FaultReason::CostTooLarge, inchesBox, cost);
}

} // namespace

ChargeOutcome computeCharge(const ChargeInputs &inputs, const NumberFormat &format)
{
    Steps steps{format};

    Money firstCost;
    if (!firstRowCost(inputs.rows[0], steps, firstCost))
        return steps.fault();

    // A later row counts only while its yards box is not empty; an empty second
    // row ends the list, whatever the third holds.
    std::array<Amount, 2> laterCosts{};
    for (int row = 2; row <= 3; ++row) {
        const MaterialRow &material = inputs.rows[static_cast<std::size_t>(row - 1)];
        if (material.yards.empty())
            break;
        Real cost = 0;
        if (!laterRowCost(material, row, steps, cost))
            return steps.fault();
        laterCosts[static_cast<std::size_t>(row - 2)] = cost;
    }

    Amount total = firstCost;
    for (const Amount &cost : laterCosts) {
        if (!steps.check(addAmounts(total, cost), FaultReason::TotalTooLarge, std::nullopt, total))
            return steps.fault();
    }

    for (std::size_t option = 0; option < profitMultipliers.size(); ++option) {
        if (!inputs.profit.selected[option])
            continue;
        const int multiplier = profitMultipliers[option];
        if (multiplier == 1)
            return total;
        Amount charge;
        if (!steps.check(scaleAmount(total, multiplier), FaultReason::ChargeTooLarge, std::nullopt, charge))
            return steps.fault();
        return charge;
    }
    return NoResult{};
}

} // namespace pricing
