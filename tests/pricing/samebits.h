// SPDX-License-Identifier: MIT
#pragma once

#include "pricing.h"

#include <bit>
#include <cstdint>

namespace pricing {

// Bit for bit, so that 0 and -0 differ; for EXPECT_PRED2, which shows both values.
[[nodiscard]] inline bool sameBits(Real left, Real right)
{
    return std::bit_cast<std::uint64_t>(left) == std::bit_cast<std::uint64_t>(right);
}

} // namespace pricing
