/*
 * Checks the list of text styles and registers it in the current device's style sheet. One bad
 * entry rejects the whole file: the loader then gives the default config, whose list is empty, and
 * nothing is registered.
 */
#include "scenes/TextStylesConfig.h"

#include <set>
#include <stdexcept>

#include "platform/ui/RichText.h"
#include "platform/ui/StyleSheet.h"
#include "scenes/SceneConfig.h"

void TextStylesConfig::Validate() const {
  std::set<std::string> seen;
  for (const auto& style : styles) {
    if (style.name.empty()) throw std::invalid_argument("text styles: a style has no name");
    if (!seen.insert(style.name).second) throw std::invalid_argument("text styles: " + style.name + " is given twice");
    // Written as a negation so that NaN is refused too; a test for scale <= 0 would let it
    // through.
    if (!(style.scale > 0)) throw std::invalid_argument("text styles: the scale of " + style.name + " must be above 0");
    if (!style.color.empty() && !platform::ui::RichText::ParseColor(style.color))
      throw std::invalid_argument("text styles: the colour of " + style.name + " is not a colour");
  }
}

void RegisterTextStyles() {
  const auto config = LoadSceneConfig<TextStylesConfig>(VANTREL_DATA_DIR "/text-styles.json");
  auto& sheet = platform::ui::StyleSheet::Current();
  for (const auto& style : config.styles)
    sheet.Register(style.name, {style.scale, style.bold, platform::ui::RichText::ParseColor(style.color)});
}
