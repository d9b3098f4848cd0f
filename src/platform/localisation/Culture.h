#pragma once

#include <string>
#include <string_view>

namespace platform {

// The device's current culture, set by the host: upper-casing and the decimal separator of
// texts shown to the player. Texts that cross devices or the backend never use it.
struct Culture {
  std::string name = "en-US";
  char decimalSeparator = '.';

  // Upper case of a UTF-8 text: ASCII, Latin-1 and Latin Extended-A letters; everything else,
  // invalid bytes included, is kept as written.
  std::string ToUpper(std::string_view text) const;

  // The current device's culture (en-US until the host sets one).
  static const Culture& Current();
  static void SetCurrent(Culture culture);
};

}  // namespace platform
