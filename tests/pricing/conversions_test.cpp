// SPDX-License-Identifier: MIT
#include "conversions.h"
#include "samebits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace pricing {
namespace {

constexpr Real inf = std::numeric_limits<Real>::infinity();
constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
constexpr std::int64_t maxCount = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minCount = std::numeric_limits<std::int64_t>::min();

// Rounds half to even: 4.5 gives 4 and 13.5 gives 14. 32767.5 rounds to 32768, past 16 bits, so it
// faults, while -32768.5 rounds to the even -32768 and fits. Infinities and NaN fault too.
TEST(RealToWholeInches, RoundsHalfToEvenWithinSixteenBits)
{
    struct Case {
        Real value;
        std::optional<WholeInches> inches; // nullopt: OverflowFault
    };
    const Case cases[] = {
        {4.5, 4},       {13.5, 14},     {2.5, 2},         {-4.5, -4},    {0.36, 0},
        {4.4999999, 4}, {4.5000001, 5}, {32767.4, 32767}, {32767.5, {}}, {-32768.5, -32768},
        {-32768.6, {}}, {1e300, {}},    {inf, {}},        {-inf, {}},    {nan, {}},
    };
    for (const Case &c : cases) {
        const Result<WholeInches> result = realToWholeInches(c.value);
        SCOPED_TRACE(c.value);
        // Asserting first keeps value() and fault() from being read on the wrong side of a Result.
        ASSERT_EQ(result.ok(), c.inches.has_value());
        if (c.inches)
            EXPECT_EQ(result.value(), *c.inches);
        else
            EXPECT_EQ(result.fault(), FaultKind::OverflowFault);
    }
}

// Money counts ten-thousandths of a dollar: 40 / 1800 = 0.02222... gives 222. Ties go to the even
// count, so 2.5 gives 2 and 3.5 gives 4.
TEST(RealToMoney, RoundsToTenThousandthsHalfToEven)
{
    struct Case {
        Real value;
        std::int64_t count;
    };
    const Case cases[] = {
        {40.0 / 1800.0, 222}, {0.0222 * 100.0, 22'200},
        {1.0 / 4.0, 2'500},   {0.00025, 2}, // 2.5 ten-thousandths
        {0.00035, 4},                       // 3.5
        {-0.00025, -2},       {0.0, 0},
        {-2.22, -22'200},
    };
    for (const Case &c : cases) {
        const Result<Money> result = realToMoney(c.value);
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value().count, c.count);
    }
}

TEST(RealToMoney, KeepsToTheSigned64BitRange)
{
    // Binary64 steps by 1/8 near the ends of the range: x.5 and x.625 straddle 2^63.
    EXPECT_EQ(realToMoney(922'337'203'685'477.5).value().count, maxCount - 1023);
    // Times 10,000 this is nearest -2^63, exactly minCount, so it fits.
    EXPECT_EQ(realToMoney(-922'337'203'685'477.625).value().count, minCount);
    // Times 10,000, 477.625 lands on 2^63 and -477.75 on -(2^63 + 2,048); both are outside int64.
    for (const Real outside : {922'337'203'685'477.625, -922'337'203'685'477.75, 1e300, -1e300, inf, nan}) {
        SCOPED_TRACE(outside);
        const Result<Money> result = realToMoney(outside);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.fault(), FaultKind::OverflowFault);
    }
}

TEST(MoneyToReal, GivesTheNearestBinary64)
{
    EXPECT_EQ(moneyToReal(Money{22'200}), 2.22);
    EXPECT_EQ(moneyToReal(Money{-222}), -0.0222);
    EXPECT_PRED2(sameBits, moneyToReal(Money{0}), 0.0);
    // Dividing the rounded count would give ...604.3; the exact value is nearer ...604.4.
    EXPECT_EQ(moneyToReal(Money{5'258'986'265'376'043'509}), 525'898'626'537'604.4);
    // maxCount / 10,000 is ...477.5807. Binary64 steps by 1/8 here, and .625 is nearer than .5.
    EXPECT_EQ(moneyToReal(Money{maxCount}), 922'337'203'685'477.625);
    EXPECT_EQ(moneyToReal(Money{minCount}), -922'337'203'685'477.625);
}

// A zero divisor of either sign faults, 0/0 included. A quotient or product past binary64 faults,
// while one that underflows gives zero with the sign its operands give.
TEST(RealArithmetic, FaultsOnZeroDivisorAndOverflow)
{
    EXPECT_EQ(divide(40.0, 1800.0).value(), 40.0 / 1800.0);
    EXPECT_EQ(divide(1.0, 0.0).fault(), FaultKind::DivideByZeroFault);
    EXPECT_EQ(divide(0.0, 0.0).fault(), FaultKind::DivideByZeroFault);
    EXPECT_EQ(divide(1.0, -0.0).fault(), FaultKind::DivideByZeroFault);
    EXPECT_EQ(divide(1e308, 1e-10).fault(), FaultKind::OverflowFault);
    EXPECT_EQ(multiply(1e308, 10.0).fault(), FaultKind::OverflowFault);
    EXPECT_EQ(multiply(-1e308, 10.0).fault(), FaultKind::OverflowFault);
    EXPECT_PRED2(sameBits, multiply(1e-300, 1e-300).value(), 0.0);
    EXPECT_PRED2(sameBits, multiply(-1e-300, 1e-300).value(), -0.0);
    EXPECT_PRED2(sameBits, divide(-0.0, 5.0).value(), -0.0);
}

// Empty adds as nothing. Money plus a Real gives a Real, with the Money read in dollars, here
// 2.22.
TEST(AmountAddition, StaysMoneyOnlyUntilARealCostArrives)
{
    const Amount money = Money{22'200};
    const Amount real = 40.0 / 1800.0 * 100.0;

    EXPECT_EQ(addAmounts(money, Empty{}).value(), money);
    EXPECT_EQ(addAmounts(real, Empty{}).value(), real);
    EXPECT_EQ(addAmounts(money, real).value(), Amount{2.22 + std::get<Real>(real)});
    EXPECT_NEAR(std::get<Real>(addAmounts(money, real).value()), 4.4422, 1e-4);
    EXPECT_EQ(addAmounts(real, real).value(), Amount{std::get<Real>(real) * 2});
}

TEST(AmountAddition, SumBeyondBinary64IsAnOverflow)
{
    EXPECT_EQ(addAmounts(Amount{1.5e308}, Amount{1.5e308}).fault(), FaultKind::OverflowFault);
    EXPECT_EQ(addAmounts(Amount{-1.5e308}, Amount{-1.5e308}).fault(), FaultKind::OverflowFault);
    // Money sums are checked on the count itself: maxCount + 1 overflows.
    EXPECT_EQ(addAmounts(Amount{Money{maxCount}}, Amount{Money{1}}).fault(), FaultKind::OverflowFault);
}

// Money scales exactly. minCount / 2 × 2 is minCount. maxCount / 2 + 1 is 2^62, and times 2 is
// 2^63, one past maxCount. minCount / 3 truncates toward zero, so one less than that, times 3,
// goes one below minCount.
TEST(AmountScaling, MoneyStaysExactAndBothKindsOverflow)
{
    EXPECT_EQ(scaleAmount(Money{22'200}, 4).value(), Amount{Money{88'800}});
    EXPECT_EQ(scaleAmount(Money{minCount / 2}, 2).value(), Amount{Money{minCount}});
    EXPECT_EQ(scaleAmount(Money{maxCount / 2 + 1}, 2).fault(), FaultKind::OverflowFault);
    EXPECT_EQ(scaleAmount(Money{minCount / 3 - 1}, 3).fault(), FaultKind::OverflowFault);
    EXPECT_EQ(scaleAmount(Amount{4.4422}, 2).value(), Amount{4.4422 * 2});
    EXPECT_EQ(scaleAmount(Amount{1e308}, 4).fault(), FaultKind::OverflowFault);
}

} // namespace
} // namespace pricing
