/*
 * Derives a colour with another alpha and writes colours as hex text.
 */
#include "app/common/ColorExtensionMethods.h"

#include <cstdio>

#include "platform/engine/Math.h"

namespace ColorExtensionMethods {

namespace {

int ToByte(float channel) {
  // 0.5 gives 127.5, which rounds to the even 128; 1.2 gives 306 and is limited to 255.
  return platform::math::Clamp(platform::math::RoundToEvenInt(channel * 255.0f), 0, 255);
}

}  // namespace

platform::Color WithAlpha(platform::Color color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}

std::string ToHexString(platform::Color color) {
  // Holds '#', eight hex digits and the terminator.
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                ToByte(color.a));
  return text;
}

}  // namespace ColorExtensionMethods
