#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace platform::ui {

// How the texts of one style are drawn: their size against the label's, their weight, and their colour
// where the markup gives none.
struct TextStyle {
  float scale = 1;
  bool bold = false;
  std::optional<Color> color;
};

// The named text styles the device's texts may use. Per device; holds "Normal" from the start.
class StyleSheet {
 public:
  static StyleSheet& Current();

  StyleSheet();
  // An empty name or a scale not above 0 is refused with std::invalid_argument; a name registered again takes
  // the new look.
  void Register(const std::string& name, const TextStyle& style = {});
  void Register(const std::vector<std::string>& names);
  bool Has(const std::string& name) const { return styles_.count(name) != 0; }
  // The look of a registered style; null for any other name.
  const TextStyle* Find(const std::string& name) const;

 private:
  std::map<std::string, TextStyle> styles_;
};

}  // namespace platform::ui
