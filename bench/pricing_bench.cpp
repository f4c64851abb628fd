// SPDX-License-Identifier: MIT
// Times the pricing engine and counts the heap allocations computeCharge makes,
// with a charge or a fault (allocs_per_calc, which should stay 0).
// Run: cmake --build --preset default && build/default/bench/pricing_bench

#include "allocationcounter.h"
#include "conversions.h"
#include "pricing.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using pricing::Amount;
using pricing::ChargeInputs;
using pricing::Money;
using pricing::NumberFormat;

// 50 yards, a roll price of 40 and 100 inches used, times four: $8.88.
[[nodiscard]] ChargeInputs oneRow()
{
    // Only rows[0] and the fourth profit option (index 3) are filled in; everything else keeps
    // what a default ChargeInputs holds.
    ChargeInputs inputs;
    inputs.rows[0] = {"50", "40", "100"};
    inputs.profit.selected[3] = true;
    return inputs;
}

[[nodiscard]] ChargeInputs threeRows()
{
    // The second profit option (index 1) with three rows; the third row's roll price carries a
    // comma group separator, and the run is skipped unless the default NumberFormat turns these
    // rows into "$53.28".
    ChargeInputs inputs;
    inputs.rows[0] = {"50", "40", "100"};
    inputs.rows[1] = {"25", "19.99", "36"};
    inputs.rows[2] = {"10.5", "1,275.50", "7"};
    inputs.profit.selected[1] = true;
    return inputs;
}

// A first row whose inches used are only blanks: the fault names the box and why.
[[nodiscard]] ChargeInputs blankInches()
{
    ChargeInputs inputs;
    // The inches text is a space, a no-break space and a tab; rows[0] is reported as BoxPosition
    // row 1, as the expected fault below shows.
    inputs.rows[0] = {"50", "40", " \u00A0\t"};
    inputs.profit.selected[0] = true;
    return inputs;
}

[[nodiscard]] std::string chargeText(const ChargeInputs &inputs, const NumberFormat &format)
{
    // A fault, or an outcome that is neither, becomes an empty string, which never equals the
    // expected text, so the benchmark is skipped rather than timed.
    const pricing::ChargeOutcome outcome = pricing::computeCharge(inputs, format);
    const auto *amount = std::get_if<Amount>(&outcome);
    return amount ? pricing::formatCharge(*amount, format) : std::string{};
}

// A zero from the counter means something only if it counts at all.
[[nodiscard]] bool countsAllocations()
{
    const AllocationCounter counter;
    // One 64-byte vector is exactly one allocation, and DoNotOptimize keeps it from being removed;
    // a count other than 1 means the replacement operator new does not reach this counter, and
    // allocs_per_calc would read 0 falsely.
    std::vector<char> block(64);
    benchmark::DoNotOptimize(block.data());
    return counter.count() == 1;
}

void computeAndFormat(benchmark::State &state, const ChargeInputs &inputs, std::string_view expected)
{
    const NumberFormat format;
    if (chargeText(inputs, format) != expected) {
        state.SkipWithError("the charge is not the expected one");
        return;
    }
    if (!countsAllocations()) {
        state.SkipWithError("the allocation counter does not see allocations");
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The outcome lives outside the block so that the counter covers only computeCharge; the
        // string formatCharge allocates is timed but not counted. std::get cannot throw here,
        // since the check above saw an Amount for the same inputs.
        pricing::ChargeOutcome outcome;
        {
            const AllocationCounter counter;
            outcome = pricing::computeCharge(inputs, format);
            allocations += counter.count();
        }
        std::string text = pricing::formatCharge(std::get<Amount>(outcome), format);
        benchmark::DoNotOptimize(text);
    }
    // kAvgIterations divides the total by the iteration count: 0 allocations over 1,000,000
    // iterations reports 0, and 3,000,000 reports 3.
    state.counters["allocs_per_calc"] = benchmark::Counter(static_cast<double>(allocations),
                                                           benchmark::Counter::kAvgIterations);
}

void computeFault(benchmark::State &state, const ChargeInputs &inputs, const pricing::Fault &expected)
{
    const NumberFormat format;
    // The whole outcome is compared, so kind, reason and box position must all match the expected
    // fault.
    if (pricing::computeCharge(inputs, format) != pricing::ChargeOutcome{expected}) {
        state.SkipWithError("the fault is not the expected one");
        return;
    }
    if (!countsAllocations()) {
        state.SkipWithError("the allocation counter does not see allocations");
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The counter wraps each computeCharge, so whatever building the returned Fault allocates
        // is counted too.
        const AllocationCounter counter;
        pricing::ChargeOutcome outcome = pricing::computeCharge(inputs, format);
        allocations += counter.count();
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["allocs_per_calc"] = benchmark::Counter(static_cast<double>(allocations),
                                                           benchmark::Counter::kAvgIterations);
}

void textToReal(benchmark::State &state, std::string_view text)
{
    const NumberFormat format;
    // The parsed result is not checked; only the time is measured.
    for (auto _ : state) {
        const pricing::Result<pricing::Real> value = pricing::textToReal(text, format);
        benchmark::DoNotOptimize(value);
    }
}

void formatCharge(benchmark::State &state, const Amount &amount)
{
    const NumberFormat format;
    for (auto _ : state) {
        std::string text = pricing::formatCharge(amount, format);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK_CAPTURE(computeAndFormat, oneRow, oneRow(), "$8.88");
BENCHMARK_CAPTURE(computeAndFormat, threeRows, threeRows(), "$53.28");
BENCHMARK_CAPTURE(computeFault, blankInches, blankInches(),
                  pricing::Fault{pricing::FaultKind::ConversionFault, pricing::FaultReason::BlankBox,
                                 pricing::BoxPosition{1, pricing::Box::InchesUsed}});
BENCHMARK_CAPTURE(textToReal, plain, "50");
BENCHMARK_CAPTURE(textToReal, grouped, "1,234,567.25");
BENCHMARK_CAPTURE(formatCharge, money, Amount{Money{88'800}});
BENCHMARK_CAPTURE(formatCharge, real, Amount{1234567.891});
BENCHMARK_CAPTURE(formatCharge, hugeReal, Amount{1e300});

} // namespace
