// SPDX-License-Identifier: MIT
#include "numberoracle.h"

#include "localeformats.h"
#include "require.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <locale.h>

namespace fuzzing {

namespace {

using pricing::FaultKind;
using pricing::NumberFormat;
using pricing::Real;
using pricing::Result;

// Zeros whose ten code points from zero upward are digits in every format; digitsOf adds the
// format's own zero when it is not among them.
constexpr std::array<char32_t, 4> zeroDigits{U'0', U'\u0660', U'\u06F0', U'\u0966'};

// Encodes by range: below 0x80 one byte, below 0x800 two, below 0x10000 three, else four. For
// 0x660: 0xC0|(0x660>>6) gives 0xD9, and 0x80|(0x660&0x3F) gives 0xA0.
[[nodiscard]] std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Every digit the format reads, in UTF-8, with its value.
[[nodiscard]] std::vector<std::pair<std::string, int>> digitsOf(const NumberFormat &format)
{
    std::vector<std::pair<std::string, int>> digits;
    // Adding the format's zero only when it is missing keeps each digit once: 40 or 50 entries.
    std::vector<char32_t> zeros(zeroDigits.begin(), zeroDigits.end());
    if (std::ranges::find(zeros, format.zeroDigit) == zeros.end())
        zeros.push_back(format.zeroDigit);
    for (const char32_t zero : zeros) {
        for (int value = 0; value < 10; ++value)
            digits.emplace_back(utf8(zero + static_cast<char32_t>(value)), value);
    }
    return digits;
}

[[nodiscard]] std::vector<std::string> decimalSeparatorsOf(const NumberFormat &format)
{
    std::vector<std::string> separators{format.decimalSeparator};
    separators.insert(separators.end(), format.otherDecimalSeparators.begin(),
                      format.otherDecimalSeparators.end());
    // An empty separator would match at every position of the rewriting and the pattern, so it is
    // dropped.
    std::erase(separators, std::string{});
    return separators;
}

// A separator that is also a decimal separator does not group.
[[nodiscard]] std::vector<std::string> groupSeparatorsOf(const NumberFormat &format)
{
    std::vector<std::string> separators{format.groupSeparator};
    separators.insert(separators.end(), format.otherGroupSeparators.begin(),
                      format.otherGroupSeparators.end());
    const std::vector<std::string> decimals = decimalSeparatorsOf(format);
    std::erase_if(separators, [&](const std::string &separator) {
        return separator.empty() || std::ranges::find(decimals, separator) != decimals.end();
    });
    return separators;
}

// The rewriting of a number the engine read into a plain decimal: blanks, marks,
// "$" and grouping separators dropped, digits made ASCII, the decimal separator
// made "." and the minus sign "-".
[[nodiscard]] std::vector<std::pair<std::string, std::string>> rewritingOf(const NumberFormat &format)
{
    std::vector<std::pair<std::string, std::string>> rules;
    for (const std::string_view blank : blanks)
        rules.emplace_back(blank, "");
    for (const std::string_view mark : bidiMarks)
        rules.emplace_back(mark, "");
    rules.emplace_back("$", "");
    rules.emplace_back("\u2212", "-");
    for (const std::string &separator : groupSeparatorsOf(format))
        rules.emplace_back(separator, "");
    for (const std::string &separator : decimalSeparatorsOf(format))
        rules.emplace_back(separator, ".");
    for (const auto &[digit, value] : digitsOf(format))
        rules.emplace_back(digit, std::string(1, static_cast<char>('0' + value)));
    // Longer literals are tried first, so no rule is pre-empted by a shorter one that is its
    // prefix; among equal lengths the stable sort keeps the order above, so a blank that is also a
    // decimal separator is dropped rather than made '.'.
    std::ranges::stable_sort(rules,
                             [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    return rules;
}

// Greedy, left to right; bytes no rule matches are copied, and value() catches them with its
// plain-decimal check. With ',' as decimal separator and ' ' dropped as a blank, "-1 234,5"
// becomes "-1234.5".
[[nodiscard]] std::string rewritten(std::string_view text,
                                    const std::vector<std::pair<std::string, std::string>> &rules)
{
    std::string plain;
    while (!text.empty()) {
        const auto rule = std::ranges::find_if(rules,
                                               [&](const auto &r) { return text.starts_with(r.first); });
        if (rule != rules.end()) {
            plain += rule->second;
            text.remove_prefix(rule->first.size());
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

// Escapes ECMAScript metacharacters so literals match as written; every byte of a multi-byte UTF-8
// sequence is at or above 0x80 and passes unchanged.
[[nodiscard]] std::string escaped(std::string_view literal)
{
    std::string out;
    for (const char c : literal) {
        if (std::string_view("^$\\.*+?()[]{}|/").find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// A non-capturing alternation; '|' goes in once something follows "(?:". Each multi-byte literal
// is one alternative, so a quantifier after the group repeats whole characters.
[[nodiscard]] std::string anyOf(auto &&literals)
{
    std::string out = "(?:";
    for (const auto &literal : literals) {
        if (out.size() > 3)
            out += '|';
        out += escaped(literal);
    }
    return out + ")";
}

// The regular expression of the texts the format reads as numbers.
[[nodiscard]] std::regex numberPattern(const NumberFormat &format)
{
    std::vector<std::string> digits;
    std::vector<std::string> nonZero;
    // Non-zero digits start grouped integers, so "01,234" with ',' grouping is refused.
    for (const auto &[digit, value] : digitsOf(format)) {
        digits.push_back(digit);
        if (value != 0)
            nonZero.push_back(digit);
    }
    const std::string digit = anyOf(digits);
    const std::string first = anyOf(nonZero);
    const std::string mark = anyOf(bidiMarks);
    const std::string around = "(?:" + anyOf(blanks) + "|" + mark + ")*";
    const auto count = [](int n) { return "{" + std::to_string(n) + "}"; };

    std::string integer = "(?:" + digit + "+";
    for (const std::string &group : groupSeparatorsOf(format)) {
        const std::string separator = escaped(group);
        // One to three leading digits, then groups of exactly three: with ',' grouping "1,234,567"
        // matches and "1,23" does not.
        integer += "|" + first + digit + "{0,2}(?:" + separator + digit + "{3})+";
        const bool threes = format.groupSize == 3 && format.higherGroupSize == 3;
        // Other group sizes add a form: up to higherGroupSize leading digits, groups of that size,
        // then a last group of groupSize; with 3 and 2, "12,34,567" matches. Sizes 3 and 3 need no
        // second form.
        if (format.groupSize > 0 && format.higherGroupSize > 0 && !threes) {
            integer += "|" + first + digit + "{0," + std::to_string(format.higherGroupSize - 1)
                + "}(?:" + separator + digit + count(format.higherGroupSize) + ")*" + separator + digit
                + count(format.groupSize);
        }
    }
    integer += ")";
    const std::string decimal = anyOf(decimalSeparatorsOf(format));
    // Around the number go blanks and marks; before the digits an optional sign with marks, then
    // an optional '$' with blanks. "5." and ".5" match, "." does not.
    const std::string pattern = around + "(?:" + anyOf(signs) + mark + "*)?(?:\\$" + anyOf(blanks)
        + "*)?(?:" + integer + "(?:" + decimal + digit + "*)?|" + decimal + digit + "+)" + around;
    return std::regex(pattern, std::regex::ECMAScript | std::regex::optimize);
}

} // namespace

NumberOracle::NumberOracle(const NumberFormat &format)
    : m_number(numberPattern(format)),
      m_rewriting(rewritingOf(format)),
      m_groupSeparators(groupSeparatorsOf(format))
{}

bool NumberOracle::isNumber(std::string_view text) const
{
    return std::regex_match(text.begin(), text.end(), m_number);
}

Result<Real> NumberOracle::value(std::string_view text) const
{
    // Only texts the pattern accepts are meant here; other leftovers abort the run at the require.
    const std::string plain = rewritten(text, m_rewriting);
    require(isPlainDecimal(plain), "a number is a plain decimal once rewritten", plain);
    return strtodReading(plain);
}

const NumberOracle &oracleFor(const NumberFormat &format)
{
    // Built once, in the order of localeFormats(), so a format's index is also its oracle's index.
    static const std::vector<NumberOracle> oracles = [] {
        std::vector<NumberOracle> all;
        for (const testformats::LocaleFormat &each : testformats::localeFormats())
            all.emplace_back(each.format);
        return all;
    }();
    const auto &formats = testformats::localeFormats();
    // Matched by address: a copy of a format of localeFormats() fails the require.
    const auto found = std::ranges::find_if(
        formats, [&](const testformats::LocaleFormat &each) { return &each.format == &format; });
    require(found != formats.end(), "an oracle is made for the formats of localeFormats() only");
    return oracles[static_cast<std::size_t>(found - formats.begin())];
}

// "-.5" and "12." pass; "", "+", ".", "1.2.3" and "1e5" fail.
bool isPlainDecimal(std::string_view text)
{
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

Result<Real> strtodReading(const std::string &plain)
{
    // Made once; the "C" locale fixes '.' as the decimal point whatever the process's locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char *end = nullptr;
    const Real value = strtod_l(plain.c_str(), &end, cLocale);
    require(end == plain.c_str() + plain.size(), "strtod reads a plain decimal whole", plain);
    // Only an infinite reading is a fault.
    if (std::isinf(value))
        return FaultKind::OverflowFault;
    return value;
}

std::string_view trimmed(std::string_view text)
{
    const auto stripped = [&](auto &&around) {
        bool any = false;
        for (const std::string_view piece : around) {
            for (; text.starts_with(piece); any = true)
                text.remove_prefix(piece.size());
            for (; text.ends_with(piece); any = true)
                text.remove_suffix(piece.size());
        }
        return any;
    };
    // Repeats until neither pass strips anything, as each can uncover the other's pieces: a blank,
    // a mark and a blank before 5 need the blank pass twice.
    while (stripped(blanks) || stripped(bidiMarks)) {}
    return text;
}

} // namespace fuzzing
