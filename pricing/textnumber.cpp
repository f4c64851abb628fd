// SPDX-License-Identifier: MIT
#include "conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// A code point and the number of bytes of UTF-8 it took.
struct CodePoint {
    char32_t value = 0;
    std::size_t size = 0;
};

constexpr char32_t noCodePoint = 0xFFFF'FFFF;

// Decodes a code point of two to four bytes; see decode().
[[nodiscard]] CodePoint decodeMultiByte(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t size = 0;
    char32_t value = 0;
    unsigned char low = 0x80U; // the range of the second byte
    unsigned char high = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        size = 2;
        value = lead & 0x1FU;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        size = 3;
        value = lead & 0x0FU;
        low = lead == 0xE0U ? 0xA0U : low;
        high = lead == 0xEDU ? 0x9FU : high;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        size = 4;
        value = lead & 0x07U;
        low = lead == 0xF0U ? 0x90U : low;
        high = lead == 0xF4U ? 0x8FU : high;
    } else {
        return {noCodePoint, 1};
    }
    if (text.size() < size)
        return {noCodePoint, 1};
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < (i == 1 ? low : 0x80U) || byte > (i == 1 ? high : 0xBFU))
            return {noCodePoint, 1};
        value = (value << 6U) | (byte & 0x3FU);
    }
    return {value, size};
}

// Decodes the code point a text starts with. A byte that does not start
// well-formed UTF-8 (overlong forms and surrogates included) is taken alone, as
// no code point, so nothing malformed can pass for a digit or a separator.
[[nodiscard]] inline CodePoint decode(std::string_view text)
{
    if (text.empty())
        return {noCodePoint, 0};
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80U) // ASCII, by far the most common, stays inline
        return {lead, 1};
    return decodeMultiByte(text);
}

// Spaces, tabs, line breaks (a cell copied from a spreadsheet ends in one) and
// the other Unicode space separators.
[[nodiscard]] constexpr bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u00A0' || c == U'\u1680'
        || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

// The invisible direction marks that Arabic and Persian locales write around a
// negative sign, so that a number copied from them keeps its order.
[[nodiscard]] constexpr bool isBidiMark(char32_t c)
{
    return c == U'\u200E' || c == U'\u200F' || c == U'\u061C';
}

[[nodiscard]] constexpr bool isBlankOrBidiMark(char32_t c) { return isBlank(c) || isBidiMark(c); }

// "+", "-" and the minus sign U+2212 that Nordic locales write.
[[nodiscard]] constexpr bool isSign(char32_t c) { return c == U'+' || c == U'-' || c == U'\u2212'; }

// The value of a digit of any digit set read, or -1.
[[nodiscard]] constexpr int digitValue(char32_t c, char32_t zeroDigit)
{
    // Unsigned: a code point below zero wraps to a large difference.
    if (c - U'0' < 10U)
        return static_cast<int>(c - U'0');
    if (c < 0x80U)
        return -1;
    for (const char32_t zero : {U'\u0660', U'\u06F0', U'\u0966', zeroDigit}) {
        if (c - zero < 10U)
            return static_cast<int>(c - zero);
    }
    return -1;
}

template <typename Predicate>
void skipWhile(std::string_view &text, Predicate predicate)
{
    for (CodePoint c = decode(text); c.size > 0 && predicate(c.value); c = decode(text))
        text.remove_prefix(c.size);
}

// What the value needs of a number's digits, gathered as they are read, so that
// short numbers need no second pass.
struct DigitSummary {
    std::int64_t count = 0;
    std::int64_t firstNonZero = -1;
    std::int64_t lastNonZero = -1;
    std::uint64_t shortDigits = 0; // the leading significant digits, up to maxShortDigits

    void add(int digit)
    {
        if (digit != 0) {
            if (firstNonZero < 0)
                firstNonZero = count;
            lastNonZero = count;
        }
        if (firstNonZero >= 0 && count - firstNonZero < maxShortDigits)
            shortDigits = shortDigits * 10 + static_cast<std::uint64_t>(digit);
        ++count;
    }
};

// A run of digits: how many, and whether the first is a zero.
struct DigitRun {
    std::size_t count = 0;
    bool ledByZero = false;
};

[[nodiscard]] DigitRun takeDigits(std::string_view &text, char32_t zeroDigit, DigitSummary &summary)
{
    DigitRun run;
    for (CodePoint c = decode(text); c.size > 0; c = decode(text)) {
        const int digit = digitValue(c.value, zeroDigit);
        if (digit < 0)
            break;
        if (run.count++ == 0)
            run.ledByZero = digit == 0;
        summary.add(digit);
        text.remove_prefix(c.size);
    }
    return run;
}

[[nodiscard]] bool isDecimalSeparator(std::string_view separator, const NumberFormat &format)
{
    return separator == format.decimalSeparator
        || std::ranges::find(format.otherDecimalSeparators, separator) != format.otherDecimalSeparators.end();
}

// A grouping separator counts only where a digit follows it, so that a blank that
// also groups digits can still end the number.
[[nodiscard]] bool separatesGroups(std::string_view text, std::string_view separator, char32_t zeroDigit)
{
    return !separator.empty() && text.starts_with(separator)
        && digitValue(decode(text.substr(separator.size())).value, zeroDigit) >= 0;
}

// The grouping separator of the format that the text starts with, if any. One
// that is also a decimal separator of the format never groups.
[[nodiscard]] std::string_view groupSeparatorAt(std::string_view text, const NumberFormat &format)
{
    const auto usable = [&](std::string_view separator) {
        return separatesGroups(text, separator, format.zeroDigit) && !isDecimalSeparator(separator, format);
    };
    if (usable(format.groupSeparator))
        return format.groupSeparator;
    for (const std::string &separator : format.otherGroupSeparators) {
        if (usable(separator))
            return separator;
    }
    return {};
}

[[nodiscard]] bool takeDecimalSeparator(std::string_view &text, const NumberFormat &format)
{
    const auto take = [&](std::string_view separator) {
        if (separator.empty() || !text.starts_with(separator))
            return false;
        text.remove_prefix(separator.size());
        return true;
    };
    return take(format.decimalSeparator) || std::ranges::any_of(format.otherDecimalSeparators, take);
}

// A number as typed: its sign, its integer part (in groups when the user grouped
// them) and its decimal part. Only views into the text.
struct DecimalText {
    bool negative = false;
    std::string_view integerText; // the integer part, separators included
    std::string_view group;       // the one grouping separator it uses, if any
    std::string_view fraction;
    std::size_t integerDigits = 0;
    std::size_t fractionDigits = 0;
    DigitSummary digits;
};

// Takes the integer part: digits, not grouped, or grouped with one separator
// throughout, either in whole groups of three or in the format's own grouping.
// A grouped number may not start with a zero: "0,123" in English would silently
// become 123.
[[nodiscard]] bool takeIntegerPart(std::string_view &text, const NumberFormat &format, DecimalText &number)
{
    const char *begin = text.data();
    const DigitRun lead = takeDigits(text, format.zeroDigit, number.digits);
    number.integerDigits = lead.count;
    number.group = groupSeparatorAt(text, format);
    if (!number.group.empty()) {
        if (lead.count == 0 || lead.ledByZero)
            return false;
        const auto lastSize = static_cast<std::size_t>(std::max(format.groupSize, 0));
        const auto higherSize = static_cast<std::size_t>(std::max(format.higherGroupSize, 0));
        bool inThrees = lead.count <= 3;
        bool inOwnGrouping = lastSize > 0 && higherSize > 0 && lead.count <= higherSize;
        std::size_t previous = 0; // the size of the group before, 0 for the lead
        while (separatesGroups(text, number.group, format.zeroDigit)) {
            text.remove_prefix(number.group.size());
            const std::size_t size = takeDigits(text, format.zeroDigit, number.digits).count;
            inThrees = inThrees && size == 3;
            inOwnGrouping = inOwnGrouping && (previous == 0 || previous == higherSize);
            previous = size;
            number.integerDigits += size;
        }
        if (!inThrees && !(inOwnGrouping && previous == lastSize))
            return false;
    }
    number.integerText = {begin, static_cast<std::size_t>(text.data() - begin)};
    return true;
}

// Splits a text into sign, integer part and fraction, or says it is not a number.
[[nodiscard]] std::optional<DecimalText> parseDecimal(std::string_view text, const NumberFormat &format)
{
    DecimalText number;
    skipWhile(text, isBlankOrBidiMark);
    if (const CodePoint sign = decode(text); sign.size > 0 && isSign(sign.value)) {
        number.negative = sign.value != U'+';
        text.remove_prefix(sign.size);
        skipWhile(text, isBidiMark); // as some locales write their minus sign
    }
    if (text.starts_with('$')) {
        text.remove_prefix(1);
        skipWhile(text, isBlank);
    }
    if (!takeIntegerPart(text, format, number))
        return std::nullopt;
    if (takeDecimalSeparator(text, format)) {
        const char *begin = text.data();
        number.fractionDigits = takeDigits(text, format.zeroDigit, number.digits).count;
        number.fraction = {begin, static_cast<std::size_t>(text.data() - begin)};
    }
    skipWhile(text, isBlankOrBidiMark);
    if (!text.empty() || (number.integerDigits == 0 && number.fractionDigits == 0))
        return std::nullopt;
    return number;
}

// Calls visit(digit) with the value of each digit of the number, integer part first.
template <typename Visit>
void forEachDigit(const DecimalText &number, char32_t zeroDigit, Visit visit)
{
    for (std::string_view part : {number.integerText, number.fraction}) {
        while (!part.empty()) {
            const CodePoint c = decode(part);
            const int digit = digitValue(c.value, zeroDigit);
            if (digit >= 0)
                visit(digit);
            // Anything else in a part that parsed is its grouping separator.
            part.remove_prefix(digit < 0 && !number.group.empty() ? number.group.size() : c.size);
        }
    }
}

} // namespace

bool holdsOnlyBlanks(std::string_view text)
{
    if (text.empty())
        return false;
    skipWhile(text, isBlankOrBidiMark);
    return text.empty();
}

Result<Real> textToReal(std::string_view text, const NumberFormat &format)
{
    const std::optional<DecimalText> number = parseDecimal(text, format);
    if (!number)
        return FaultKind::ConversionFault;

    // The value is digits x 10^-fraction.
    const std::int64_t totalDigits = number->digits.count;
    const std::int64_t firstNonZero = number->digits.firstNonZero;
    const std::int64_t lastNonZero = number->digits.lastNonZero;
    const std::uint64_t shortDigits = number->digits.shortDigits;
    if (firstNonZero < 0)
        return number->negative ? -0.0 : 0.0;

    // Digits and power of ten both exact in binary64: one division rounds correctly.
    const std::size_t fractionDigits = number->fractionDigits;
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
        - static_cast<std::int64_t>(fractionDigits);
    const std::int64_t leadingPower = lastPower + written - 1;

    std::array<char, maxDigits + 32> buffer; // only the bytes written are read
    char *out = buffer.data();
    if (number->negative)
        *out++ = '-';
    std::int64_t index = 0;
    forEachDigit(*number, format.zeroDigit, [&](int digit) {
        if (index >= firstNonZero && index < firstNonZero + kept)
            *out++ = static_cast<char>('0' + digit);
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
