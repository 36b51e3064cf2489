/*
 * An RGB colour of 8-bit channels; RGB narrows each argument modulo 256, so 256 gives 0 and 300
 * gives 44.
 */
#pragma once

#include <cstdint>

namespace platform {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int red, int green, int blue) {
  return Color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
               static_cast<std::uint8_t>(blue)};
}

}  // namespace platform
