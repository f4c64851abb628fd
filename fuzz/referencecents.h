// SPDX-License-Identifier: MIT
#pragma once

#include "pricing.h"

#include <string>

namespace fuzzing {

// The magnitude of a charge in whole cents, rounded half away from zero, as
// decimal digits with at least three of them ("005" for five cents): the
// digits a charge text must show. Worked out apart from the engine's code.
[[nodiscard]] std::string referenceCents(pricing::Money money);

// For a finite Real, the shortest decimal form that reads back as the value
// is what gets rounded.
[[nodiscard]] std::string referenceCents(pricing::Real value);

} // namespace fuzzing
