#pragma once

#include <string>
#include <vector>

// One text style as the editor holds it (data/text-styles.json).
struct TextStyleConfig {
  std::string name;
  float scale = 1;
  bool bold = false;
  std::string color;  // #RRGGBB[AA] or a colour name; empty keeps the label's colour

  template <class V>
  void Members(V& visit) {
    visit("name", name);
    visit("scale", scale);
    visit("bold", bold);
    visit("color", color);
  }
};

// The style sheet of the rich-text labels.
struct TextStylesConfig {
  std::vector<TextStyleConfig> styles;

  template <class V>
  void Members(V& visit) {
    visit("styles", styles);
  }
  // Throws std::invalid_argument naming the entry: no name, a name given twice, a scale not above 0, a bad colour.
  void Validate() const;
};

// Registers the styles of data/text-styles.json in the device's style sheet.
void RegisterTextStyles();
