// SPDX-License-Identifier: MIT
#pragma once

#include "pricing.h"

#include <optional>
#include <string>
#include <string_view>

namespace fuzzing {

// A charge text taken apart.
struct ChargeText {
    bool negative = false;
    std::string cents;             // every digit, separators left out: "123456" for $1,234.56
    std::string_view unsignedPart; // the text after "-$" or "$"
};

// Matches "-"? "$" then the integer part grouped in threes with the format's
// grouping separator (1 to 3 digits first, no leading zero unless it is "0"),
// the decimal separator and exactly two digits; "-$0.00" does not match.
[[nodiscard]] std::optional<ChargeText> matchChargeText(std::string_view text,
                                                        const pricing::NumberFormat &format);

} // namespace fuzzing
