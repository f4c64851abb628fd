#pragma once

#include "pricing.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// The separators a user's locale may hand the engine, multi-byte ones included,
// and one without grouping.
inline const std::array<pricing::NumberFormat, 6> &numberFormats()
{
    static const std::array<pricing::NumberFormat, 6> formats{{
        {".", ","},
        {",", "."},
        {",", "\u202F"},
        {".", "\u2019"},
        {",", "\u00A0"},
        {".", ""},
    }};
    return formats;
}

// The digits '0' to '5' pick the formats in the order above, which keeps seed
// files readable; any other byte picks one too.
inline const pricing::NumberFormat &pickFormat(std::uint8_t selector)
{
    const auto index = static_cast<std::size_t>(static_cast<std::uint8_t>(selector - '0'));
    return numberFormats()[index % numberFormats().size()];
}

} // namespace fuzzing
