// SPDX-License-Identifier: MIT
// Works out and writes the charge for any nine box texts and any profit options.
// Input: byte 0 picks the number format (see pickformat.h), bits 0-3 of byte 1
// select opt1-opt4 ('8' is opt4 alone); then the texts of txtVIY1, txtPPR1, txtIU1,
// txtVIY2 ... txtIU3, separated by '\n', the last one taking whatever remains.

#include "chargepattern.h"
#include "conversions.h"
#include "numberoracle.h"
#include "pickformat.h"
#include "referencecents.h"
#include "require.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace {

using fuzzing::require;
using pricing::Amount;
using pricing::Box;
using pricing::ChargeInputs;
using pricing::Fault;
using pricing::FaultKind;
using pricing::FaultReason;
using pricing::MaterialRow;
using pricing::Money;
using pricing::NumberFormat;
using pricing::Real;

// The nine box texts, each in a heap block of exactly its size, so that
// AddressSanitizer sees a read past the end of any one of them.
class BoxTexts
{
public:
    explicit BoxTexts(std::string_view texts)
    {
        // Each of the first eight texts ends at the next '\n'; once none is left, find gives npos,
        // the text takes the rest and every later box gets an empty text. Input "50\n40" fills
        // txtVIY1 and txtPPR1 and leaves the other seven empty; the last box keeps any further
        // '\n'.
        for (std::size_t i = 0; i < m_views.size(); ++i) {
            const bool last = i + 1 == m_views.size();
            const std::size_t end = last ? std::string_view::npos : texts.find('\n');
            const std::string_view text = texts.substr(0, end);
            texts.remove_prefix(end == std::string_view::npos ? texts.size() : end + 1);
            // No terminator is added, and an empty text gets a zero-size block, so any read beyond
            // a view's size lands outside its block.
            m_blocks[i] = std::make_unique_for_overwrite<char[]>(text.size());
            std::ranges::copy(text, m_blocks[i].get());
            m_views[i] = {m_blocks[i].get(), text.size()};
        }
    }

    [[nodiscard]] ChargeInputs inputs(std::uint8_t options) const
    {
        ChargeInputs inputs;
        // Bit i selects option i; bits at or above selected.size() are ignored.
        for (std::size_t option = 0; option < inputs.profit.selected.size(); ++option)
            inputs.profit.selected[option] = ((options >> option) & 1U) != 0;
        // Rows take the views three at a time (yards, roll price, inches used); they point into
        // m_blocks, so the inputs are valid only while this BoxTexts lives.
        for (std::size_t row = 0; row < inputs.rows.size(); ++row)
            inputs.rows[row] = MaterialRow{m_views[3 * row], m_views[3 * row + 1], m_views[3 * row + 2]};
        return inputs;
    }

private:
    std::array<std::unique_ptr<char[]>, 9> m_blocks;
    std::array<std::string_view, 9> m_views{};
};

[[nodiscard]] std::string_view boxText(const MaterialRow &row, Box box)
{
    switch (box) {
    case Box::Yards:
        return row.yards;
    case Box::RollPrice:
        return row.rollPrice;
    case Box::InchesUsed:
        return row.inchesUsed;
    }
    // Reached only for a Box value outside the three named ones.
    return {};
}

// The fault kind that each reason comes with.
[[nodiscard]] FaultKind kindOf(FaultReason reason)
{
    switch (reason) {
    case FaultReason::EmptyBox:
    case FaultReason::BlankBox:
    case FaultReason::NotANumber:
        return FaultKind::ConversionFault;
    case FaultReason::NoInches:
        return FaultKind::DivideByZeroFault;
    // Every reason not listed above, such as the roll, price, cost, total and charge reasons, is
    // an overflow.
    default:
        return FaultKind::OverflowFault;
    }
}

// Checks a fault's reason against the text of the box it names.
void checkFault(const Fault &fault, const ChargeInputs &inputs, const NumberFormat &format)
{
    const FaultReason reason = fault.reason;
    require(fault.kind == kindOf(reason), "a fault's kind goes with its reason");
    const bool wholeCalculation = reason == FaultReason::TotalTooLarge
        || reason == FaultReason::ChargeTooLarge;
    require(fault.box.has_value() != wholeCalculation,
            "every fault but the total's and the charge's names a box");
    if (!fault.box)
        return;
    const auto [row, column] = *fault.box;
    require(row >= 1 && row <= 3, "a box is in row 1 to 3");
    // Boxes are numbered from row 1; a fault in row 2 or 3 implies the rows up to it were taken,
    // so their yards cannot be empty.
    if (row >= 2)
        require(!inputs.rows[1].yards.empty(), "row 2 and 3 count only when txtVIY2 is not empty");
    if (row == 3)
        require(!inputs.rows[2].yards.empty(), "row 3 counts only when txtVIY3 is not empty");

    const std::string_view text = boxText(inputs.rows[static_cast<std::size_t>(row - 1)], column);
    // The box is read again with the same format, so the reason can be checked against what
    // textToReal itself says.
    const pricing::Result<Real> reading = pricing::textToReal(text, format);
    const bool blank = fuzzing::trimmed(text).empty();
    switch (reason) {
    case FaultReason::EmptyBox:
        require(text.empty(), "an empty box is empty", text);
        return;
    case FaultReason::BlankBox:
        require(!text.empty() && blank, "a blank box holds only blanks and direction marks", text);
        return;
    case FaultReason::NotANumber:
        require(!blank && !reading.ok() && reading.fault() == FaultKind::ConversionFault,
                "a box that is not a number holds something and does not read", text);
        return;
    case FaultReason::NumberTooLarge:
        require(!reading.ok() && reading.fault() == FaultKind::OverflowFault,
                "a number too large is beyond binary64 as it reads", text);
        return;
    default:
        break;
    }

    // The rest are worked out from figures that did read.
    require(reading.ok(), "a figure worked out from a box comes from one that reads", text);
    const Real value = reading.value();
    switch (reason) {
    case FaultReason::RollBelowLimit:
    case FaultReason::RollAboveLimit:
        require(row == 1 && column == Box::Yards, "only the first row's roll has limits");
        // 910 yards are 32760 inches, the last whole yard within 16 bits.
        require(reason == FaultReason::RollBelowLimit ? value < -910 : value > 910,
                "a roll beyond its limits is beyond 910 yards, on the side named", text);
        return;
    case FaultReason::RollTooLarge:
        require(row >= 2 && column == Box::Yards, "a later row's roll has no limits but binary64's");
        // max / 36.5 is below max / 36, so any yards whose inches overflow binary64 pass this
        // check.
        require(std::fabs(value) > std::numeric_limits<Real>::max() / 36.5,
                "a roll too large is beyond binary64 in inches", text);
        return;
    case FaultReason::NoInches:
        // On row 1, 0.013 yards are 0.468 inches and round to 0, while 0.014 yards are 0.504 and
        // do not; later rows need exactly 0.
        require(column == Box::Yards, "no inches is the yards' fault");
        // The first row rounds the roll to whole inches, the later rows do not.
        require(row == 1 ? std::fabs(value * 3 * 12) <= 0.5 : value == 0,
                "a roll of no inches is (nearly) 0 yards", text);
        return;
    case FaultReason::PricePerInchTooLarge:
        require(column == Box::RollPrice, "a price per inch too large is the price's fault");
        return;
    case FaultReason::CostTooLarge:
        require(column == Box::InchesUsed, "a cost too large is the inches' fault");
        return;
    default:
        // TotalTooLarge and ChargeTooLarge returned early for lacking a box, so any reason
        // arriving here is one this check does not know.
        require(false, "a reason of the whole calculation names no box");
    }
}

void checkCharge(const Amount &amount, const NumberFormat &format)
{
    require(!std::holds_alternative<pricing::Empty>(amount), "a charge is never Empty");
    Real value = 0;
    std::string expectedCents;
    if (const auto *money = std::get_if<Money>(&amount)) {
        // Money is turned into a Real by Money::countPerUnit for the sign and tolerance checks
        // below; the expected digits come from the Money itself.
        value = static_cast<Real>(money->count) / static_cast<Real>(Money::countPerUnit);
        expectedCents = fuzzing::referenceCents(*money);
    } else {
        value = std::get<Real>(amount);
        require(std::isfinite(value), "a Real charge is finite");
        expectedCents = fuzzing::referenceCents(value);
    }

    const std::string text = pricing::formatCharge(amount, format);
    const auto charge = fuzzing::matchChargeText(text, format);
    // formatCharge's text must match the pattern for this format, and its digits must equal those
    // referenceCents works out on its own.
    require(charge.has_value(), "a charge text follows $###,##0.00", text);
    require(charge->cents == expectedCents, "a charge text shows the cents rounded half away from zero",
            text);
    // A value that rounds to no cents shows no '-': -0.004 gives cents "000" and the text "$0.00".
    require(charge->negative == (value < 0 && expectedCents != "000"),
            "a '-' stands before a negative charge that is not $0.00", text);

    // unsignedPart skips the sign, so it is read back as a positive number and the sign is applied
    // here.
    const pricing::Result<Real> readBack = pricing::textToReal(charge->unsignedPart, format);
    require(readBack.ok(), "a charge text reads back", text);
    const Real signedBack = charge->negative ? -readBack.value() : readBack.value();
    // Half a cent, and a few units in the last place for the roundings on the way.
    const Real tolerance = 0.005 + 4 * std::numeric_limits<Real>::epsilon() * std::max(std::fabs(value), 1.0);
    // For a value of 1e6 the tolerance is 0.005 plus about 8.9e-10; for values below 1 the second
    // term stays at 4 epsilon.
    require(std::fabs(signedBack - value) <= tolerance, "a charge text reads back within half a cent", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Both header bytes must be present; shorter inputs are ignored.
    if (size < 2)
        return 0;
    const NumberFormat &format = fuzzing::pickFormat(data[0]);
    // Byte 1 goes to the profit options and the texts start at byte 2.
    const BoxTexts texts({reinterpret_cast<const char *>(data) + 2, size - 2});
    const ChargeInputs inputs = texts.inputs(data[1]);
    const bool anyOption = std::ranges::any_of(inputs.profit.selected,
                                               [](bool selected) { return selected; });

    const pricing::ChargeOutcome outcome = pricing::computeCharge(inputs, format);
    if (const auto *fault = std::get_if<Fault>(&outcome)) {
        checkFault(*fault, inputs, format);
    } else if (const auto *amount = std::get_if<Amount>(&outcome)) {
        require(anyOption, "a charge needs a selected option");
        // The Amount must hold Money when txtVIY2 is empty and anything else when it is not.
        require(std::holds_alternative<Money>(*amount) == inputs.rows[1].yards.empty(),
                "the charge stays Money exactly while row 2 is not taken");
        checkCharge(*amount, format);
    } else {
        // An outcome that is neither Fault nor Amount is allowed only when no profit option is
        // selected.
        require(!anyOption, "no result only when no option is selected");
    }
    return 0;
}
