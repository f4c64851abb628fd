// SPDX-License-Identifier: MIT
#pragma once

#include "localeformats.h"

#include <cstddef>
#include <cstdint>

namespace fuzzing {

// The digits '0' to '9' pick the formats of localeFormats() in their order, which
// keeps seed files readable; any other byte picks one too.
inline const pricing::NumberFormat &pickFormat(std::uint8_t selector)
{
    const auto &formats = testformats::localeFormats();
    const auto index = static_cast<std::size_t>(static_cast<std::uint8_t>(selector - '0'));
    return formats[index % formats.size()].format;
}

} // namespace fuzzing
