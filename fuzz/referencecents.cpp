// SPDX-License-Identifier: MIT
#include "referencecents.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

namespace {

[[nodiscard]] std::string padded(std::string digits)
{
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

} // namespace

std::string referenceCents(pricing::Money money)
{
    __extension__ using Int128 = __int128;
    Int128 magnitude = money.count;
    if (magnitude < 0)
        magnitude = -magnitude;
    // Ten-thousandths to cents: add half a cent, then drop the remainder.
    auto cents = static_cast<std::uint64_t>((magnitude + 50) / 100);
    std::string digits;
    do {
        digits.insert(0, 1, static_cast<char>('0' + cents % 10));
        cents /= 10;
    } while (cents > 0);
    return padded(digits);
}

// From the shortest digits {fmt} finds for the value (Dragonbox, no code shared
// with the engine's std::to_chars): half a cent is added to the decimal digits,
// which are then cut at the cent.
std::string referenceCents(pricing::Real value)
{
    // "{}" writes the shortest form that reads back, as "2.675", "1e+300" or "1.5e-05".
    const std::string shortest = fmt::format("{}", std::fabs(value));
    const std::size_t e = shortest.find('e');
    const std::string mantissa = shortest.substr(0, e);
    const long exponent = e == std::string::npos ? 0L : std::stol(shortest.substr(e + 1));
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::string digits = mantissa;
    std::erase(digits, '.');

    // The value in cents is digits with the point after centsPoint of them.
    long centsPoint = static_cast<long>(point) + exponent + 2;
    if (centsPoint < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - centsPoint), '0');
        centsPoint = 1;
    }
    const auto whole = static_cast<std::size_t>(centsPoint);
    if (digits.size() <= whole)
        digits.append(whole + 1 - digits.size(), '0');

    // Add half a cent: 5 in the first place after the point, carried leftwards.
    int carry = 5;
    for (std::size_t i = whole + 1; i-- > 0 && carry != 0;) {
        const int sum = (digits[i] - '0') + carry;
        digits[i] = static_cast<char>('0' + sum % 10);
        carry = sum / 10;
    }
    std::string cents = (carry != 0 ? "1" : "") + digits.substr(0, whole);
    const std::size_t firstNonZero = cents.find_first_not_of('0');
    cents.erase(0, firstNonZero == std::string::npos ? cents.size() - 1 : firstNonZero);
    return padded(cents);
}

} // namespace fuzzing
