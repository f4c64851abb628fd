// SPDX-License-Identifier: MIT
#include "conversions.h"

namespace pricing {

namespace {

constexpr Real feetPerYard = 3.0;
constexpr Real inchesPerFoot = 12.0;
constexpr std::array<int, 4> profitMultipliers{1, 2, 3, 4};

// Runs the calculation's steps one after another and keeps the first fault,
// with the row, step and box where it arose. Each call returns false once a
// fault has been met, so the steps read as a plain sequence.
class Steps
{
public:
    explicit Steps(const NumberFormat &format) : m_format(format) {}

    [[nodiscard]] bool read(std::string_view text, int row, Box box, Step step, Real &out)
    {
        return take(textToReal(text, m_format), Fault{{}, row, step, box}, out);
    }

    template <typename T>
    [[nodiscard]] bool check(const Result<T> &result, int row, Step step, T &out)
    {
        return take(result, Fault{{}, row, step, std::nullopt}, out);
    }

    [[nodiscard]] const Fault &fault() const { return m_fault; }

private:
    template <typename T>
    [[nodiscard]] bool take(const Result<T> &result, Fault place, T &out)
    {
        if (!result.ok()) {
            m_fault = place;
            m_fault.kind = result.fault();
            return false;
        }
        out = result.value();
        return true;
    }

    const NumberFormat &m_format;
    Fault m_fault;
};

// The first row rounds as it goes: the roll to whole inches, the price per inch
// and the cost to four decimals.
[[nodiscard]] bool firstRowCost(const MaterialRow &material, Steps &steps, Money &cost)
{
    constexpr int row = 1;
    Real yards = 0;
    Real feet = 0;
    Real inches = 0;
    WholeInches rollLength = 0;
    Real price = 0;
    Real exactPerInch = 0;
    Money perInch;
    Real used = 0;
    Real exactCost = 0;
    return steps.read(material.yards, row, Box::Yards, Step::RollLength, yards)
        && steps.check(multiply(yards, feetPerYard), row, Step::RollLength, feet)
        && steps.check(multiply(feet, inchesPerFoot), row, Step::RollLength, inches)
        && steps.check(realToWholeInches(inches), row, Step::RollLength, rollLength)
        && steps.read(material.rollPrice, row, Box::RollPrice, Step::PricePerInch, price)
        && steps.check(divide(price, static_cast<Real>(rollLength)), row, Step::PricePerInch, exactPerInch)
        && steps.check(realToMoney(exactPerInch), row, Step::PricePerInch, perInch)
        && steps.read(material.inchesUsed, row, Box::InchesUsed, Step::Cost, used)
        && steps.check(multiply(moneyToReal(perInch), used), row, Step::Cost, exactCost)
        && steps.check(realToMoney(exactCost), row, Step::Cost, cost);
}

// The second and third rows round nothing.
[[nodiscard]] bool laterRowCost(const MaterialRow &material, int row, Steps &steps, Real &cost)
{
    Real yards = 0;
    Real feet = 0;
    Real rollLength = 0;
    Real price = 0;
    Real perInch = 0;
    Real used = 0;
    return steps.read(material.yards, row, Box::Yards, Step::RollLength, yards)
        && steps.check(multiply(yards, feetPerYard), row, Step::RollLength, feet)
        && steps.check(multiply(feet, inchesPerFoot), row, Step::RollLength, rollLength)
        && steps.read(material.rollPrice, row, Box::RollPrice, Step::PricePerInch, price)
        && steps.check(divide(price, rollLength), row, Step::PricePerInch, perInch)
        && steps.read(material.inchesUsed, row, Box::InchesUsed, Step::Cost, used)
        && steps.check(multiply(perInch, used), row, Step::Cost, cost);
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
        if (!steps.check(addAmounts(total, cost), 0, Step::Total, total))
            return steps.fault();
    }

    for (std::size_t option = 0; option < profitMultipliers.size(); ++option) {
        if (!inputs.profit.selected[option])
            continue;
        const int multiplier = profitMultipliers[option];
        if (multiplier == 1)
            return total;
        Amount charge;
        if (!steps.check(scaleAmount(total, multiplier), 0, Step::Profit, charge))
            return steps.fault();
        return charge;
    }
    return NoResult{};
}

} // namespace pricing
