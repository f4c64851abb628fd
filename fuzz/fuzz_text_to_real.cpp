// Reads any text as a number in any of the user's number formats.
// Input: the first byte picks the format (see numberformats.h: '0' English,
// '1' German, '2' French...); the remaining bytes are the text read.

#include "conversions.h"
#include "numberformats.h"
#include "require.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using pricing::FaultKind;
using pricing::NumberFormat;
using pricing::Real;
using pricing::Result;
using fuzzing::require;

[[nodiscard]] bool sameResult(const Result<Real> &left, const Result<Real> &right)
{
    if (left.ok() != right.ok())
        return false;
    if (!left.ok())
        return left.fault() == right.fault();
    // Bit for bit, so that -0 and 0 differ.
    return std::bit_cast<std::uint64_t>(left.value()) == std::bit_cast<std::uint64_t>(right.value());
}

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

// An optional '-', digits and at most one '.': a text the standard library
// reads the way the English form does.
[[nodiscard]] bool isPlainDecimal(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (isDigit(c))
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// A plain decimal read by std::from_chars, with the engine's answers for values
// beyond binary64: an OverflowFault above it, a signed zero below it.
[[nodiscard]] Result<Real> standardReading(std::string_view text)
{
    Real value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        const bool negative = text.starts_with('-');
        const std::string_view whole = text.substr(negative ? 1 : 0, text.find('.') - (negative ? 1 : 0));
        if (whole.find_first_not_of('0') != std::string_view::npos)
            return FaultKind::OverflowFault;
        return negative ? -0.0 : 0.0;
    }
    require(error == std::errc{} && stop == end, "from_chars reads a plain decimal whole", text);
    return value;
}

[[nodiscard]] std::string withoutGroupSeparators(std::string_view text, std::string_view group)
{
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(group)) {
            at += group.size();
        } else {
            result += text[at];
            ++at;
        }
    }
    return result;
}

void checkText(std::string_view text, const NumberFormat &format)
{
    const Result<Real> result = pricing::textToReal(text, format);
    if (result.ok())
        require(std::isfinite(result.value()), "a number read is finite", text);

    const std::string_view trimmed = trimBlanks(text);
    require(sameResult(pricing::textToReal(trimmed, format), result), "blanks around a text change nothing", text);
    const std::string padded = " \t" + std::string(text) + "\t ";
    require(sameResult(pricing::textToReal(padded, format), result), "blanks around a text change nothing", text);

    if (!trimmed.empty() && trimmed.front() != '+' && trimmed.front() != '-') {
        const Result<Real> plus = pricing::textToReal("+" + std::string(trimmed), format);
        require(sameResult(plus, result), "a '+' changes nothing", text);
        const Result<Real> minus = pricing::textToReal("-" + std::string(trimmed), format);
        const Result<Real> expected = result.ok() ? Result<Real>{-result.value()} : result;
        require(sameResult(minus, expected), "a '-' negates the number", text);
    }

    if (result.ok() && !format.groupSeparator.empty()) {
        const std::string ungrouped = withoutGroupSeparators(trimmed, format.groupSeparator);
        require(sameResult(pricing::textToReal(ungrouped, format), result),
                "grouping does not change the value", text);
    }

    if (isPlainDecimal(text)) {
        const Result<Real> standard = standardReading(text);
        require(sameResult(pricing::textToReal(text, fuzzing::numberFormats()[0]), standard),
                "a plain decimal reads as std::from_chars reads it", text);
        // Without a point, the text means the same in every format.
        if (text.find('.') == std::string_view::npos) {
            for (const NumberFormat &other : fuzzing::numberFormats())
                require(sameResult(pricing::textToReal(text, other), standard),
                        "plain digits read the same in every format", text);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text{reinterpret_cast<const char *>(data) + 1, size - 1};
    checkText(text, fuzzing::pickFormat(data[0]));
    return 0;
}
