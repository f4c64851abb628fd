// SPDX-License-Identifier: MIT
#include "chargepattern.h"

#include <cstddef>

namespace fuzzing {

namespace {

[[nodiscard]] constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[nodiscard]] bool takePrefix(std::string_view &text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Takes up to max digits into cents and says how many it took.
std::size_t takeDigits(std::string_view &text, std::size_t max, std::string &cents)
{
    std::size_t taken = 0;
    // Stops at max, at the end or at the first non-digit, leaving the rest of text in place for
    // the caller to check.
    while (taken < max && !text.empty() && isDigit(text.front())) {
        cents += text.front();
        text.remove_prefix(1);
        ++taken;
    }
    return taken;
}

} // namespace

std::optional<ChargeText> matchChargeText(std::string_view text, const pricing::NumberFormat &format)
{
    ChargeText charge;
    charge.negative = takePrefix(text, "-");
    if (!takePrefix(text, "$"))
        return std::nullopt;
    charge.unsignedPart = text;

    const bool grouped = !format.groupSeparator.empty();
    // With a group separator the first group holds 1 to 3 digits; without one, every leading
    // digit. "$01.00" fails the leading-zero test.
    const std::size_t lead = takeDigits(text, grouped ? 3 : text.size(), charge.cents);
    if (lead == 0 || (charge.cents.front() == '0' && lead > 1))
        return std::nullopt;
    while (grouped && takePrefix(text, format.groupSeparator)) {
        // A lone "0" may not start a grouped number, and each group needs exactly 3 digits:
        // "$0,100.00" and "$1,23.00" fail.
        if (charge.cents == "0" || takeDigits(text, 3, charge.cents) != 3)
            return std::nullopt;
    }
    if (!takePrefix(text, format.decimalSeparator) || takeDigits(text, 2, charge.cents) != 2 || !text.empty())
        return std::nullopt;
    // cents is "000" only for a zero integer part and "00" decimals.
    if (charge.negative && charge.cents == "000")
        return std::nullopt;
    return charge;
}

} // namespace fuzzing
