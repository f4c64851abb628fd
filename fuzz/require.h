// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzzing {

// Stops the run when an invariant does not hold; libFuzzer then reports the
// failure as a crash and keeps the input.
inline void require(bool condition, std::string_view what, std::string_view detail = {})
{
    if (condition)
        return;
    std::fprintf(stderr, "Invariant failed: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty())
        std::fprintf(stderr, "  with: [%.*s]\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

} // namespace fuzzing
