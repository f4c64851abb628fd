// SPDX-License-Identifier: MIT
#pragma once

// The conversions between the number kinds and the checked arithmetic that the
// charge calculation is built from. Each gives its value or the fault that stops
// the calculation.

#include "pricing.h"

#include <string_view>

namespace pricing {

template <typename T>
class Result
{
public:
    constexpr Result(T value) : m_value(value) {}
    constexpr Result(FaultKind fault) : m_fault(fault) {}

    [[nodiscard]] constexpr bool ok() const { return !m_fault.has_value(); }
    [[nodiscard]] constexpr T value() const { return m_value; }
    [[nodiscard]] constexpr FaultKind fault() const { return *m_fault; }

private:
    T m_value{};
    std::optional<FaultKind> m_fault;
};

// Reads a decimal number written in the given format: blanks and bidi marks
// around it, one optional sign ("+", "-" or U+2212), an optional "$" after the
// sign (blanks may follow it), digits grouped with one of the format's grouping
// separators in whole groups of three or in the locale's own grouping, or not
// grouped at all, and an optional decimal part after one of its decimal
// separators (".5" and "5." are numbers). Digits may be ASCII, Arabic-Indic,
// Extended Arabic-Indic, Devanagari or the format's own. No exponent, no "nan"
// or "inf". Gives the binary64 value nearest the decimal typed; one beyond
// binary64 is an OverflowFault, anything that is not such a number a
// ConversionFault.
[[nodiscard]] Result<Real> textToReal(std::string_view text, const NumberFormat &format = {});

// Whether a text holds something, but only the blanks and direction marks that
// textToReal passes over around a number.
[[nodiscard]] bool holdsOnlyBlanks(std::string_view text);

// Rounds to the nearest whole inch, ties to even.
[[nodiscard]] Result<WholeInches> realToWholeInches(Real value);

// Rounds value x 10,000 to the nearest count, ties to even.
[[nodiscard]] Result<Money> realToMoney(Real value);

// The binary64 value nearest the money's exact value.
[[nodiscard]] Real moneyToReal(Money money);

[[nodiscard]] Result<Real> divide(Real dividend, Real divisor);
[[nodiscard]] Result<Real> multiply(Real left, Real right);

// Adds a row's cost to a running total. An Empty cost leaves the total as it is
// and an Empty total becomes the cost. Two Money amounts add exactly, an
// OverflowFault beyond the Money range; any other pair adds as Reals (Money
// converted with moneyToReal), an OverflowFault beyond binary64.
[[nodiscard]] Result<Amount> addAmounts(const Amount &total, const Amount &cost);

// Multiplies a total by a whole profit multiplier; Money stays exact.
[[nodiscard]] Result<Amount> scaleAmount(const Amount &total, int multiplier);

} // namespace pricing
