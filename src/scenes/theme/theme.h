#pragma once

#include "engine/math/color.h"

/// The game's look: night, neon, low-poly. Sizes are in the units of the 1080 x 1920 layout.
namespace hm::Theme {

inline constexpr Color ink = Color::FromHex(0x0b0622);
inline constexpr Color bar = Color::FromHex(0x130b34);
inline constexpr Color panel = Color::FromHex(0x1c1347);
inline constexpr Color line = Color::FromHex(0x33257a);
inline constexpr Color text = Color::FromHex(0xf4f1ff);
inline constexpr Color dim = Color::FromHex(0x9c92cf);
inline constexpr Color cyan = Color::FromHex(0x19e6ff);
inline constexpr Color mint = Color::FromHex(0x58ffc4);
inline constexpr Color magenta = Color::FromHex(0xff2e93);
inline constexpr Color orange = Color::FromHex(0xff7a45);
inline constexpr Color gold = Color::FromHex(0xffc93c);
inline constexpr Color violet = Color::FromHex(0x8a4dff);

inline constexpr char displayFont[] = "Play";

inline constexpr float margin = 36;  ///< Between the screen's edge and the cards.
inline constexpr float cardRadius = 36;
inline constexpr float buttonHeight = 128;
inline constexpr float topBarHeight = 150;
inline constexpr float bottomBarHeight = 150;
inline constexpr float bannerHeight = 110;  ///< Boards that show the banner keep their controls above it.

}  // namespace hm::Theme
