// SPDX-License-Identifier: MIT
#include "conversions.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace pricing {

namespace {

__extension__ using Int128 = __int128;

// Nearest integer, an exact half going to the even neighbour, whatever the
// floating-point environment's rounding mode.
[[nodiscard]] Real roundHalfEven(Real value)
{
    const Real below = std::floor(value);
    const Real fraction = value - below; // exact
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

[[nodiscard]] Result<Real> finiteOrOverflow(Real value)
{
    if (!std::isfinite(value))
        return FaultKind::OverflowFault;
    return value;
}

[[nodiscard]] Real toReal(const Amount &amount)
{
    if (const auto *money = std::get_if<Money>(&amount))
        return moneyToReal(*money);
    return std::get<Real>(amount);
}

} // namespace

Result<WholeInches> realToWholeInches(Real value)
{
    if (!std::isfinite(value))
        return FaultKind::OverflowFault;
    const Real rounded = roundHalfEven(value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return FaultKind::OverflowFault;
    return static_cast<WholeInches>(rounded);
}

Result<Money> realToMoney(Real value)
{
    const Real scaled = value * static_cast<Real>(Money::countPerUnit);
    if (!std::isfinite(scaled))
        return FaultKind::OverflowFault;
    const Real rounded = roundHalfEven(scaled);
    // -2^63 and 2^63 are exact doubles; converting anything outside
    // [-2^63, 2^63) to int64 would be undefined.
    constexpr Real twoTo63 = 9223372036854775808.0;
    if (rounded < -twoTo63 || rounded >= twoTo63)
        return FaultKind::OverflowFault;
    return Money{static_cast<std::int64_t>(rounded)};
}

Real moneyToReal(Money money)
{
    constexpr Real perUnit = static_cast<Real>(Money::countPerUnit);
    const Real estimate = static_cast<Real>(money.count) / perUnit;
    // Up to 2^53 the count converts exactly and the one division rounds correctly.
    constexpr std::int64_t exactCounts = std::int64_t{1} << 53;
    if (money.count >= -exactCounts && money.count <= exactCounts)
        return estimate;

    // Otherwise the estimate was rounded twice and may be one step off. Above
    // 2^53 / 10^4 every binary64 is a multiple of 2^-13, so candidate x 2^13 is a
    // whole number and the candidates can be compared with the count exactly.
    constexpr Real scale = 8192.0;
    const auto distance = [&](Real candidate) {
        const auto scaled = static_cast<Int128>(candidate * scale);
        const Int128 difference = scaled * Money::countPerUnit - Int128{money.count} * 8192;
        return difference < 0 ? -difference : difference;
    };
    Real best = estimate;
    for (const Real candidate : {std::nextafter(estimate, -INFINITY), std::nextafter(estimate, INFINITY)}) {
        const Int128 d = distance(candidate);
        const Int128 bestD = distance(best);
        const bool evenTie = d == bestD && (std::bit_cast<std::uint64_t>(candidate) & 1U) == 0;
        if (d < bestD || evenTie)
            best = candidate;
    }
    return best;
}

Result<Real> divide(Real dividend, Real divisor)
{
    if (divisor == 0.0)
        return FaultKind::DivideByZeroFault;
    return finiteOrOverflow(dividend / divisor);
}

Result<Real> multiply(Real left, Real right) { return finiteOrOverflow(left * right); }

Result<Amount> addAmounts(const Amount &total, const Amount &cost)
{
    if (std::holds_alternative<Empty>(cost))
        return total;
    if (std::holds_alternative<Empty>(total))
        return cost;
    const auto *totalMoney = std::get_if<Money>(&total);
    const auto *costMoney = std::get_if<Money>(&cost);
    if (totalMoney && costMoney) {
        Money sum;
        if (__builtin_add_overflow(totalMoney->count, costMoney->count, &sum.count))
            return FaultKind::OverflowFault;
        return Amount{sum};
    }
    // Two finite costs can still add up beyond binary64.
    const Result<Real> sum = finiteOrOverflow(toReal(total) + toReal(cost));
    if (!sum.ok())
        return sum.fault();
    return Amount{sum.value()};
}

Result<Amount> scaleAmount(const Amount &total, int multiplier)
{
    if (const auto *money = std::get_if<Money>(&total)) {
        Money product;
        if (__builtin_mul_overflow(money->count, std::int64_t{multiplier}, &product.count))
            return FaultKind::OverflowFault;
        return Amount{product};
    }
    if (const auto *real = std::get_if<Real>(&total)) {
        const Result<Real> product = multiply(*real, static_cast<Real>(multiplier));
        if (!product.ok())
            return product.fault();
        return Amount{product.value()};
    }
    return total;
}

} // namespace pricing
