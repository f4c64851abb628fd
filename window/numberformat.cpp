// SPDX-License-Identifier: MIT
#include "numberformat.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Separators that look alike: where a locale groups digits with one of them, the
// others group too, so that a user can type an ordinary space or apostrophe.
constexpr std::array<QStringView, 3> spaces{u" ", u"\u00A0", u"\u202F"};
constexpr std::array<QStringView, 2> apostrophes{u"'", u"\u2019"};

template <std::size_t N>
void addAlike(const std::array<QStringView, N> &alike, const QString &group, std::vector<std::string> &others)
{
    if (std::ranges::find(alike, QStringView(group)) == alike.end())
        return;
    for (const QStringView other : alike) {
        if (other != group)
            others.push_back(other.toString().toStdString());
    }
}

// The sizes of the locale's last group of digits and of the groups above it, as
// it writes a long number (3 and 2 in India: 12,34,56,78,90,123). The first
// group is left out: it may be short, and Qt writes some locales' first group
// too long.
[[nodiscard]] std::pair<int, int> groupSizes(const QLocale &locale)
{
    constexpr std::pair<int, int> threes{3, 3};
    if (locale.groupSeparator().isEmpty())
        return threes;
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QStringList groups = grouped.toString(Q_INT64_C(1234567890123456)).split(locale.groupSeparator());
    if (groups.size() < 3)
        return threes;
    const auto digits = [](const QString &group) { return static_cast<int>(group.toUcs4().size()); };
    const int last = digits(groups.at(groups.size() - 1));
    const int higher = digits(groups.at(groups.size() - 2));
    if (last < 1 || last > 9 || higher < 1 || higher > 9)
        return threes;
    return {last, higher};
}

} // namespace

pricing::NumberFormat numberFormat(const QLocale &locale)
{
    // The charge is always grouped, so the locale's OmitGroupSeparator option
    // (set on the C locale) is not followed.
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    pricing::NumberFormat format{decimal.toStdString(), group.toStdString()};

    addAlike(spaces, group, format.otherGroupSeparators);
    addAlike(apostrophes, group, format.otherGroupSeparators);
    // The Arabic decimal separator is on few keyboards; "." reads too, as such a
    // locale never groups with it. Its grouping separator gets no stand-in: a
    // comma would mean a decimal point to some users, and "1,500" is then best
    // refused.
    const bool typable = decimal.size() == 1 && decimal.front().unicode() < 0x80;
    if (!typable && group != QLatin1String("."))
        format.otherDecimalSeparators.emplace_back(".");

    std::tie(format.groupSize, format.higherGroupSize) = groupSizes(locale);

    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() == 1 && QChar::digitValue(zero.front()) == 0)
        format.zeroDigit = static_cast<char32_t>(zero.front());
    return format;
}
