// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour value as the routines hold it, 0x00BBGGRR, from its components.

#include <cstdint>

namespace dovetint::testing {

constexpr std::uint32_t rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

}  // namespace dovetint::testing
