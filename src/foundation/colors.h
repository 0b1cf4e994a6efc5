#pragma once

#include "runtime/image.h"

namespace vorlani {

/// Turns 0xRRGGBB into the runtime's byte order.
constexpr Color hex(std::uint32_t rgb) { return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF); }

// What the screens write with.
inline constexpr Color INK = hex(0x2E222F);
inline constexpr Color INK_SOFT = hex(0x73738F);
inline constexpr Color INK_DISABLED = hex(0xC0C0C0);
inline constexpr Color INK_SELECTED = hex(0x9B66CC);
inline constexpr Color INK_WARNING = hex(0xED474C);
inline constexpr Color INK_DIALOGUE = hex(0x191919);
/// The face of a panel, and the ink for dark ones.
inline constexpr Color CREAM = hex(0xFBF0D4);

}  // namespace vorlani
