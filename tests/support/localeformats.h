// SPDX-License-Identifier: MIT
#pragma once

// The number formats the tests and the fuzzers read numbers in: those the window
// builds from real locales with Qt 6.4, and one that no locale gives.

#include "pricing.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testformats {

struct LocaleFormat {
    std::string_view locale; // the Qt locale the window builds it from; empty for none
    pricing::NumberFormat format;
};

// The fuzzers pick formats by their place here: new ones go at the end.
inline const std::array<LocaleFormat, 10> &localeFormats()
{
    using pricing::NumberFormat;
    static const std::array<LocaleFormat, 10> formats{{
        {"en_US", NumberFormat{}},
        {"de_DE", NumberFormat{",", "."}},
        {"fr_FR",
         NumberFormat{
             .decimalSeparator = ",", .groupSeparator = "\u202F", .otherGroupSeparators = {" ", "\u00A0"}}},
        {"de_CH",
         NumberFormat{.decimalSeparator = ".", .groupSeparator = "\u2019", .otherGroupSeparators = {"'"}}},
        {"nb_NO",
         NumberFormat{
             .decimalSeparator = ",", .groupSeparator = "\u00A0", .otherGroupSeparators = {" ", "\u202F"}}},
        {"", NumberFormat{".", ""}}, // no grouping at all
        {"ar_EG",
         NumberFormat{.decimalSeparator = "\u066B",
                      .groupSeparator = "\u066C",
                      .otherDecimalSeparators = {"."},
                      .zeroDigit = U'\u0660'}},
        {"fa_IR",
         NumberFormat{.decimalSeparator = "\u066B",
                      .groupSeparator = "\u066C",
                      .otherDecimalSeparators = {"."},
                      .zeroDigit = U'\u06F0'}},
        {"hi_IN", NumberFormat{.groupSize = 3, .higherGroupSize = 2}},
        {"bn_BD", NumberFormat{.groupSize = 3, .higherGroupSize = 2, .zeroDigit = U'\u09E6'}},
    }};
    return formats;
}

// The format of a locale in the table above; an empty name gives the one without grouping.
inline const pricing::NumberFormat &localeFormat(std::string_view locale)
{
    for (const LocaleFormat &entry : localeFormats()) {
        if (entry.locale == locale)
            return entry.format;
    }
    throw std::invalid_argument("no number format for locale " + std::string(locale));
}

// What a format of the table above is called in a test's name and its messages: its
// locale, or "ungrouped" for the one that no locale gives.
inline std::string formatName(const pricing::NumberFormat &format)
{
    for (const LocaleFormat &entry : localeFormats()) {
        if (&entry.format == &format)
            return entry.locale.empty() ? "ungrouped" : std::string(entry.locale);
    }
    throw std::invalid_argument("a number format that is not one of localeFormats()");
}

} // namespace testformats
