/*
 * Holds fixed RGB colours as compile-time constants in one namespace; being inline, each has a
 * single definition shared by every file that includes the header.
 */
#pragma once

#include <QColor>

// The warm western colours that every picture draws from, so the art reads as one family.
namespace palette {

// Cream and parchment are the paper tones, paired as the logo's paper gradient.
inline constexpr QColor kCream{255, 249, 234};
inline constexpr QColor kParchment{247, 233, 200};
// Ink is the dark edge colour, used for instance round the listen card's loudspeaker.
inline constexpr QColor kInk{46, 28, 16};
inline constexpr QColor kSand{240, 212, 160};
inline constexpr QColor kDune{226, 184, 124};
inline constexpr QColor kTerracotta{196, 92, 52};
inline constexpr QColor kRust{160, 66, 36};
inline constexpr QColor kSaddle{122, 74, 42};
inline constexpr QColor kLeather{150, 96, 56};
inline constexpr QColor kWoodLight{222, 176, 118};
inline constexpr QColor kWoodDark{160, 108, 62};
inline constexpr QColor kGold{246, 184, 24};
inline constexpr QColor kGoldDeep{214, 136, 16};
inline constexpr QColor kCactus{88, 150, 70};
inline constexpr QColor kCactusDark{58, 110, 50};
inline constexpr QColor kSage{150, 168, 110};
inline constexpr QColor kSkyTop{150, 205, 236};
inline constexpr QColor kSkyLow{214, 238, 250};
inline constexpr QColor kBandana{200, 50, 40};
inline constexpr QColor kDenim{62, 98, 160};
inline constexpr QColor kSkin{244, 196, 150};
inline constexpr QColor kNight{22, 30, 62};
// Teal is the logo's badge and letter colour, and its darker() shades give the badge's edges.
inline constexpr QColor kTeal{28, 96, 110};
inline constexpr QColor kSilver{208, 214, 222};
inline constexpr QColor kGrassGold{200, 190, 96};
inline constexpr QColor kGrassGreen{140, 170, 80};

}  // namespace palette
