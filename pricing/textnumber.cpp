#include "conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>

namespace pricing {

namespace {

// More significant digits than any binary64 tie needs to be decided (767), so a
// longer number keeps its first digits plus one non-zero sticky digit and still
// rounds exactly as the whole number would.
constexpr std::int64_t maxDigits = 800;

// Far beyond binary64 in both directions; clamping keeps the exponent short and
// its arithmetic safe on absurdly long texts.
constexpr std::int64_t exponentLimit = 100'000;

// Numbers of up to 19 digits are gathered in a 64-bit integer on the way.
constexpr std::int64_t maxShortDigits = 19;
constexpr std::uint64_t exactIntegers = std::uint64_t{1} << 53;
constexpr std::array<Real, 23> exactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

[[nodiscard]] constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }
[[nodiscard]] constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[nodiscard]] std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

[[nodiscard]] std::string_view takeDigits(std::string_view &text)
{
    const auto n = static_cast<std::size_t>(
        std::find_if_not(text.begin(), text.end(), isDigit) - text.begin());
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

[[nodiscard]] bool takePrefix(std::string_view &text, std::string_view prefix)
{
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// A number as typed: its sign, the digits of its integer part (in groups when the
// user grouped them) and of its decimal part. Only views into the text.
struct DecimalText {
    bool negative = false;
    std::string_view integerText; // the integer part, separators included
    std::string_view fraction;
    std::size_t integerDigits = 0;
};

// Splits a trimmed text into sign, integer part and fraction, or says it is not a
// number. Grouping separators may stand only between whole groups of three.
[[nodiscard]] std::optional<DecimalText> parseDecimal(std::string_view text, const NumberFormat &format)
{
    DecimalText number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }

    const std::string_view group =
        format.groupSeparator == format.decimalSeparator ? std::string_view{} : format.groupSeparator;
    const char *integerBegin = text.data();
    const std::string_view lead = takeDigits(text);
    number.integerDigits = lead.size();
    if (!group.empty() && text.starts_with(group)) {
        // "0,123" is no grouped number: in English it would silently become 123.
        if (lead.empty() || lead.size() > 3 || lead.front() == '0')
            return std::nullopt;
        while (takePrefix(text, group)) {
            if (takeDigits(text).size() != 3)
                return std::nullopt;
            number.integerDigits += 3;
        }
    }
    number.integerText = {integerBegin, static_cast<std::size_t>(text.data() - integerBegin)};

    if (takePrefix(text, format.decimalSeparator))
        number.fraction = takeDigits(text);

    if (!text.empty() || (number.integerDigits == 0 && number.fraction.empty()))
        return std::nullopt;
    return number;
}

// Calls visit(digit) for each digit of the number, integer part first.
template <typename Visit>
void forEachDigit(const DecimalText &number, Visit visit)
{
    for (const char c : number.integerText)
        if (isDigit(c))
            visit(c);
    for (const char c : number.fraction)
        visit(c);
}

} // namespace

Result<Real> textToReal(std::string_view text, const NumberFormat &format)
{
    const std::optional<DecimalText> number = parseDecimal(trimBlanks(text), format);
    if (!number)
        return FaultKind::ConversionFault;

    // The value is digits x 10^-fraction; find its significant digits, and
    // gather short numbers in an integer on the way.
    const auto totalDigits = static_cast<std::int64_t>(number->integerDigits + number->fraction.size());
    std::int64_t index = 0;
    std::int64_t firstNonZero = -1;
    std::int64_t lastNonZero = -1;
    std::uint64_t shortDigits = 0;
    forEachDigit(*number, [&](char c) {
        if (c != '0') {
            if (firstNonZero < 0)
                firstNonZero = index;
            lastNonZero = index;
        }
        if (firstNonZero >= 0 && index - firstNonZero < maxShortDigits)
            shortDigits = shortDigits * 10 + static_cast<std::uint64_t>(c - '0');
        ++index;
    });
    if (firstNonZero < 0)
        return number->negative ? -0.0 : 0.0;

    // Digits and power of ten both exact in binary64: one division rounds correctly.
    const std::size_t fractionDigits = number->fraction.size();
    if (totalDigits - firstNonZero <= maxShortDigits && shortDigits <= exactIntegers
        && fractionDigits < exactPowersOfTen.size()) {
        const Real value = static_cast<Real>(shortDigits) / exactPowersOfTen[fractionDigits];
        return number->negative ? -value : value;
    }

    const std::int64_t significant = lastNonZero - firstNonZero + 1;
    const std::int64_t kept = std::min(significant, maxDigits);
    const bool sticky = significant > maxDigits;
    const std::int64_t written = kept + (sticky ? 1 : 0);
    // The power of ten of the last digit written, and of the first.
    const std::int64_t lastPower = (totalDigits - firstNonZero - written)
                                   - static_cast<std::int64_t>(number->fraction.size());
    const std::int64_t leadingPower = lastPower + written - 1;

    std::array<char, maxDigits + 32> buffer; // only the bytes written are read
    char *out = buffer.data();
    if (number->negative)
        *out++ = '-';
    index = 0;
    forEachDigit(*number, [&](char c) {
        if (index >= firstNonZero && index < firstNonZero + kept)
            *out++ = c;
        ++index;
    });
    if (sticky)
        *out++ = '1';
    *out++ = 'e';
    const std::int64_t exponent = std::clamp(lastPower, -exponentLimit, exponentLimit);
    out = std::to_chars(out, buffer.data() + buffer.size(), exponent).ptr;

    Real value = 0.0;
    const auto [end, error] = std::from_chars(buffer.data(), out, value, std::chars_format::scientific);
    if (error == std::errc::result_out_of_range) {
        if (leadingPower > 0)
            return FaultKind::OverflowFault;
        return number->negative ? -0.0 : 0.0; // closer to zero than any binary64
    }
    if (error != std::errc{} || end != out)
        return FaultKind::ConversionFault;
    return value;
}

} // namespace pricing
