// SPDX-License-Identifier: MIT
#pragma once

#include "pricing.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// The formats the window builds from real locales with Qt 6.4, and one without
// grouping: their separators, the stand-ins people type for them, their grouping
// and their digits.
inline const std::array<pricing::NumberFormat, 10> &numberFormats()
{
    using pricing::NumberFormat;
    static const std::array<NumberFormat, 10> formats{{
        NumberFormat{},         // en_US
        NumberFormat{",", "."}, // de_DE
        NumberFormat{.decimalSeparator = ",",
                     .groupSeparator = "\u202F",
                     .otherGroupSeparators = {" ", "\u00A0"}}, // fr_FR
        NumberFormat{
            .decimalSeparator = ".", .groupSeparator = "\u2019", .otherGroupSeparators = {"'"}}, // de_CH
        NumberFormat{.decimalSeparator = ",",
                     .groupSeparator = "\u00A0",
                     .otherGroupSeparators = {" ", "\u202F"}}, // nb_NO
        NumberFormat{".", ""},                                 // no grouping
        NumberFormat{.decimalSeparator = "\u066B",
                     .groupSeparator = "\u066C",
                     .otherDecimalSeparators = {"."},
                     .zeroDigit = U'\u0660'}, // ar_EG
        NumberFormat{.decimalSeparator = "\u066B",
                     .groupSeparator = "\u066C",
                     .otherDecimalSeparators = {"."},
                     .zeroDigit = U'\u06F0'},                                       // fa_IR
        NumberFormat{.groupSize = 3, .higherGroupSize = 2},                         // hi_IN
        NumberFormat{.groupSize = 3, .higherGroupSize = 2, .zeroDigit = U'\u09E6'}, // bn_BD
    }};
    return formats;
}

// The digits '0' to '9' pick the formats in the order above, which keeps seed
// files readable; any other byte picks one too.
inline const pricing::NumberFormat &pickFormat(std::uint8_t selector)
{
    const auto index = static_cast<std::size_t>(static_cast<std::uint8_t>(selector - '0'));
    return numberFormats()[index % numberFormats().size()];
}

} // namespace fuzzing
