// SPDX-License-Identifier: MIT
#include "pricing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace pricing {

namespace {

// A magnitude rounded to whole cents, as decimal digits
// (123456 cents is 1,234.56). Large enough for any binary64.
class Cents
{
public:
    static Cents fromMoney(Money money)
    {
        // Unsigned, so that the most negative count has a magnitude too.
        const std::uint64_t count = static_cast<std::uint64_t>(money.count);
        // Unsigned wraparound gives the magnitude, including 2^63 for the most negative count.
        const std::uint64_t magnitude = money.count < 0 ? 0 - count : count;
        // Counts are ten-thousandths, so dividing by 100 gives cents, and a remainder of 50 or
        // more rounds away from zero: 123450 gives 1234 plus 1, which is 1235 cents, or 12.35.
        const std::uint64_t cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
        Cents result;
        result.m_size =
            static_cast<std::size_t>(std::to_chars(result.m_digits.begin(), result.m_digits.end(), cents).ptr
                                     - result.m_digits.begin());
        return result;
    }

    // Rounds the shortest decimal form that reads back as the value, so that
    // 2.675 (held a hair below) still becomes 2.68 as the user expects.
    static Cents fromReal(Real magnitude)
    {
        std::array<char, 32> scientific{};
        // Scientific form without a precision is the shortest text that reads back as the value,
        // such as "2.675e+00".
        const auto written = std::to_chars(scientific.begin(), scientific.end(), magnitude,
                                           std::chars_format::scientific);
        const std::string_view text{scientific.data(),
                                    static_cast<std::size_t>(written.ptr - scientific.data())};
        const std::size_t e = text.find('e');
        std::array<char, 20> mantissa{};
        std::size_t mantissaSize = 0;
        for (const char c : text.substr(0, e))
            if (c != '.')
                mantissa[mantissaSize++] = c;
        int exponent = 0;
        const std::string_view exponentText = text.substr(e + 1);
        // from_chars does not accept a leading '+', so it is stepped over.
        std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                        exponentText.data() + exponentText.size(), exponent);

        // The value in cents has exponent + 3 whole digits.
        Cents result;
        // For 2.675e+00 this is 3 whole digits, "267". The next mantissa digit, '5', rounds it up
        // to 268.
        const int wholeDigits = exponent + 3;
        // Below 10^-3 the value is under half a cent, so the result is zero.
        if (wholeDigits < 0)
            return result;
        const auto whole = static_cast<std::size_t>(wholeDigits);
        // Whole digits beyond the mantissa are zeros: 1e+02 gives "10000", which is 100.00.
        for (std::size_t i = 0; i < whole; ++i)
            result.m_digits[i] = i < mantissaSize ? mantissa[i] : '0';
        result.m_size = std::max<std::size_t>(whole, 1);
        if (whole == 0)
            result.m_digits[0] = '0';
        // Only the first dropped digit decides. The value is a magnitude, so ties round away from
        // zero.
        if (whole < mantissaSize && mantissa[whole] >= '5')
            result.increment();
        return result;
    }

    [[nodiscard]] bool isZero() const
    {
        const std::string_view all = digits();
        return all.find_first_not_of('0') == std::string_view::npos;
    }
    [[nodiscard]] std::string_view digits() const { return {m_digits.data(), m_size}; }

private:
    Cents() { m_digits[0] = '0'; }

    void increment()
    {
        // Carries from the last digit: "199" becomes "200".
        for (std::size_t i = m_size; i-- > 0;) {
            if (m_digits[i] != '9') {
                ++m_digits[i];
                return;
            }
            m_digits[i] = '0';
        }
        // All nines: the digits shift right and a leading 1 is added, so "99" becomes "100".
        std::copy_backward(m_digits.begin(), m_digits.begin() + static_cast<std::ptrdiff_t>(m_size),
                           m_digits.begin() + static_cast<std::ptrdiff_t>(m_size + 1));
        m_digits[0] = '1';
        ++m_size;
    }

    // Holds the roughly 311 cent digits of the largest binary64, plus one for a carry.
    std::array<char, 320> m_digits; // only the first m_size are read
    std::size_t m_size = 1;
};

[[nodiscard]] std::string writeCharge(bool negative, const Cents &cents, const NumberFormat &format)
{
    // At least "0" before the decimal separator and two digits after it.
    std::string_view digits = cents.digits();
    // Short digit strings are left-padded to three, so "5" becomes "005" and prints as $0.05.
    std::array<char, 3> padded{'0', '0', '0'};
    if (digits.size() < padded.size()) {
        std::copy(digits.begin(), digits.end(), padded.end() - static_cast<std::ptrdiff_t>(digits.size()));
        digits = {padded.data(), padded.size()};
    }
    const std::size_t wholeDigits = digits.size() - 2;

    std::string text;
    text.reserve(wholeDigits + wholeDigits / 3 * format.groupSeparator.size() + format.decimalSeparator.size()
                 + 4);
    // A charge that rounds to zero gets no minus sign, so -0.001 prints as $0.00.
    if (negative && !cents.isZero())
        text += '-';
    text += '$';
    for (std::size_t i = 0; i < wholeDigits; ++i) {
        // A separator goes wherever the remaining whole digits are a multiple of three: "1234"
        // becomes "1,234".
        if (i > 0 && (wholeDigits - i) % 3 == 0)
            text += format.groupSeparator;
        text += digits[i];
    }
    text += format.decimalSeparator;
    text += digits.substr(wholeDigits);
    return text;
}

} // namespace

std::string formatCharge(const Amount &amount, const NumberFormat &format)
{
    if (const auto *money = std::get_if<Money>(&amount))
        return writeCharge(money->count < 0, Cents::fromMoney(*money), format);
    // signbit also marks -0.0 as negative, but the zero check in writeCharge drops the sign.
    if (const auto *real = std::get_if<Real>(&amount); real && std::isfinite(*real))
        return writeCharge(std::signbit(*real), Cents::fromReal(std::fabs(*real)), format);
    // Empty amounts, NaN and infinities give an empty string.
    return {};
}

} // namespace pricing
