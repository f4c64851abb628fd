#include "referencecents.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

namespace {

[[nodiscard]] std::string padded(std::string digits)
{
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

void addOne(std::string &digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(0, 1, '1');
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

std::string referenceCents(pricing::Real value)
{
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::scientific);
    const std::string_view scientific{buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
    const std::size_t e = scientific.find('e');
    std::string significand;
    for (const char c : scientific.substr(0, e))
        if (c != '.')
            significand += c;
    int exponent = 0;
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.starts_with('+'))
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // The value is 0.significand x 10^(exponent + 1); in cents the point
    // stands exponent + 3 digits from the left of the significand.
    const long point = exponent + 3L;
    std::string whole;
    char firstDropped = '0';
    if (point <= 0) {
        whole = "0";
        firstDropped = point == 0 ? significand.front() : '0';
    } else {
        const auto wholeSize = static_cast<std::size_t>(point);
        whole = significand.substr(0, wholeSize);
        whole.append(wholeSize - whole.size(), '0');
        if (wholeSize < significand.size())
            firstDropped = significand[wholeSize];
    }
    if (firstDropped >= '5')
        addOne(whole);
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole.erase(0, firstNonZero == std::string::npos ? whole.size() - 1 : firstNonZero);
    return padded(whole);
}

} // namespace fuzzing
