// SPDX-License-Identifier: MIT
#pragma once

#include "conversions.h"

#include <array>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzzing {

// What may stand around a number: the blanks, then the direction marks.
inline constexpr std::array<std::string_view, 20> blanks{
    " ",      "\t",     "\r",     "\n",     "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000"};
inline constexpr std::array<std::string_view, 3> bidiMarks{"\u200E", "\u200F", "\u061C"};
inline constexpr std::array<std::string_view, 3> signs{"+", "-", "\u2212"};

// Reads numbers in one format with none of the engine's code: a regular
// expression built from the format says which texts are numbers, and glibc's
// strtod in the "C" locale gives their value once they are rewritten as plain
// decimals.
class NumberOracle
{
public:
    explicit NumberOracle(const pricing::NumberFormat &format);

    // Whether a text is a number in the format. std::regex recurses for each
    // character: keep the text short.
    [[nodiscard]] bool isNumber(std::string_view text) const;

    // The value of a text that is a number; beyond binary64 an OverflowFault.
    [[nodiscard]] pricing::Result<pricing::Real> value(std::string_view text) const;

    // The grouping separators the format reads.
    [[nodiscard]] const std::vector<std::string> &groupSeparators() const { return m_groupSeparators; }

private:
    std::regex m_number;
    std::vector<std::pair<std::string, std::string>> m_rewriting;
    std::vector<std::string> m_groupSeparators;
};

// The oracle of a format of testformats::localeFormats().
[[nodiscard]] const NumberOracle &oracleFor(const pricing::NumberFormat &format);

// An optional sign, digits and at most one '.', with at least one digit.
[[nodiscard]] bool isPlainDecimal(std::string_view text);

// glibc's reading of a plain decimal, correctly rounded like the engine's; one
// that comes out infinite is the engine's OverflowFault.
[[nodiscard]] pricing::Result<pricing::Real> strtodReading(const std::string &plain);

// The text without the blanks and direction marks at either end.
[[nodiscard]] std::string_view trimmed(std::string_view text);

} // namespace fuzzing
