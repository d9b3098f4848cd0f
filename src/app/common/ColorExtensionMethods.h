#pragma once

#include <string>

#include "platform/engine/Color.h"

namespace ColorExtensionMethods {

platform::Color WithAlpha(platform::Color color, float alpha);

// "#RRGGBBAA" in upper-case hex; each channel × 255 rounded half to even, limited to 0..255.
std::string ToHexString(platform::Color color);

}  // namespace ColorExtensionMethods
