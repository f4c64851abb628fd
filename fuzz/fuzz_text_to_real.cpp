// SPDX-License-Identifier: MIT
// Reads any text as a number in any of the user's number formats.
// Input: the first byte picks the format (see pickformat.h: '0' English,
// '1' German, '2' French...); the remaining bytes are the text read.
//
// Checked against an oracle that shares no code with the engine (numberoracle.h),
// and against itself: what must not change a number, and what must negate it.

#include "conversions.h"
#include "numberoracle.h"
#include "pickformat.h"
#include "require.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzzing::bidiMarks;
using fuzzing::blanks;
using fuzzing::require;
using fuzzing::signs;
using pricing::FaultKind;
using pricing::NumberFormat;
using pricing::Real;
using pricing::Result;

// Here the prefixes are the signs, which tells a core that already carries one from an unsigned
// core.
[[nodiscard]] bool startsWithAny(std::string_view text, auto &&prefixes)
{
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return text.starts_with(prefix); });
}

// Agree when both are numbers with identical bits or both are faults of the same kind; a number
// never agrees with a fault.
[[nodiscard]] bool sameResult(const Result<Real> &left, const Result<Real> &right)
{
    if (left.ok() != right.ok())
        return false;
    if (!left.ok())
        return left.fault() == right.fault();
    // Bit for bit, so that -0 and 0 differ.
    return std::bit_cast<std::uint64_t>(left.value()) == std::bit_cast<std::uint64_t>(right.value());
}

// An overflow counts as a number: the text has a number's form, and the oracle gives the same
// OverflowFault for it.
[[nodiscard]] bool isNumber(const Result<Real> &result)
{
    return result.ok() || result.fault() == FaultKind::OverflowFault;
}

// Faults pass unchanged, so a '-' before a failing text must fail the same way; a value of 0
// becomes -0.
[[nodiscard]] Result<Real> negated(const Result<Real> &result)
{
    return result.ok() ? Result<Real>{-result.value()} : result;
}

// Removes each separator wherever it occurs, trying the separators in order at each position: with
// " " the text "1 234,5" becomes "1234,5".
[[nodiscard]] std::string withoutAny(std::string_view text, const std::vector<std::string> &separators)
{
    std::string result;
    while (!text.empty()) {
        const auto separator =
            std::ranges::find_if(separators, [&](const std::string &s) { return text.starts_with(s); });
        if (separator != separators.end()) {
            text.remove_prefix(separator->size());
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

void checkText(std::string_view text, const NumberFormat &format)
{
    const fuzzing::NumberOracle &oracle = fuzzing::oracleFor(format);
    const auto read = [&](std::string_view other) { return pricing::textToReal(other, format); };
    const Result<Real> result = read(text);
    if (result.ok())
        require(std::isfinite(result.value()), "a number read is finite", text);

    // Only numbers are compared, since value() requires the rewritten text to be a plain decimal.
    if (isNumber(result)) {
        require(sameResult(result, oracle.value(text)), "a number reads as strtod reads it", text);
    }
    // The regular expression recurses per character, so long texts are skipped.
    if (text.size() <= 96) {
        require(oracle.isNumber(text) == isNumber(result),
                "a text is read exactly when it has the form of a number", text);
    }

    // Blanks and marks around a text change nothing, whichever they are.
    const std::string_view core = fuzzing::trimmed(text);
    require(sameResult(read(core), result), "blanks around a text change nothing", text);
    // Picked by length so that inputs vary them: a 23-byte text gets blanks[3], a newline, before
    // it and bidiMarks[2] after it.
    const std::string_view before = blanks[text.size() % blanks.size()];
    const std::string_view after = bidiMarks[text.size() % bidiMarks.size()];
    require(sameResult(read(std::string(before) + std::string(text) + std::string(after)), result),
            "blanks around a text change nothing", text);
    require(sameResult(read(" \t" + std::string(text) + "\r\n"), result),
            "blanks around a text change nothing", text);

    // Only unsigned cores get a sign, since a second sign would not be a number.
    if (!startsWithAny(core, signs)) {
        const std::string unsignedText(core);
        require(sameResult(read("+" + unsignedText), result), "a '+' changes nothing", text);
        require(sameResult(read("-" + unsignedText), negated(result)), "a '-' negates the number", text);
        require(sameResult(read("\u200E\u2212\u200E" + unsignedText), negated(result)),
                "a minus sign between direction marks negates the number", text);
        // With a leading '$' the text becomes "$$...", which must be a ConversionFault; otherwise
        // the '$' keeps the result, number or fault.
        const Result<Real> dollar = core.starts_with('$') ? Result<Real>{FaultKind::ConversionFault} : result;
        require(sameResult(read("$" + unsignedText), dollar),
                "a dollar sign before the digits changes nothing", text);
        require(sameResult(read("-$\u00A0" + unsignedText), negated(dollar)),
                "a dollar sign before the digits changes nothing", text);
    }
    // Checked for every text: a trailing '$' never leaves a number.
    require(!isNumber(read(std::string(core) + "$")), "a dollar sign after the digits is refused", text);

    // Only numbers are checked: removing separators from a non-number could make it one.
    if (isNumber(result) && !oracle.groupSeparators().empty()) {
        const std::string ungrouped = withoutAny(core, oracle.groupSeparators());
        require(sameResult(read(ungrouped), result), "grouping does not change the value", text);
    }

    if (fuzzing::isPlainDecimal(text)) {
        const Result<Real> standard = fuzzing::strtodReading(std::string(text));
        require(sameResult(pricing::textToReal(text), standard), "a plain decimal reads in English", text);
        // Without a point, the text means the same in every format.
        if (text.find('.') == std::string_view::npos) {
            // Only texts without '.' are compared across localeFormats(); each format must read
            // them as strtod does.
            for (const testformats::LocaleFormat &other : testformats::localeFormats())
                require(sameResult(pricing::textToReal(text, other.format), standard),
                        "plain digits read the same in every format", text);
        }
    }
}

} // namespace

// An empty input has no selector byte; a single byte checks the empty text in the picked format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text{reinterpret_cast<const char *>(data) + 1, size - 1};
    checkText(text, fuzzing::pickFormat(data[0]));
    return 0;
}
