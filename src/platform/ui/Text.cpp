/*
 * Holds a label's source text and the layout made from it, rebuilt whenever the text or the rich
 * text switch is set. Style looks are copied into the spans at that moment, so a style registered
 * later shows at the next rebuild.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/engine/UnknownNameLog.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/StyleSheet.h"

namespace platform::ui {

void Text::SetText(std::string text) {
  text_ = std::move(text);
  Layout();
}

void Text::SetRichTextEnabled(bool enabled) {
  richText_ = enabled;
  Layout();
}

bool Text::UsesStyle(const std::string& style) const {
  return std::find(layout_.styles.begin(), layout_.styles.end(), style) != layout_.styles.end();
}

void Text::Layout() {
  if (!richText_) {
    layout_ = RichTextLayout{};
    layout_.plain = text_;
    // Plain mode yields one span with default attributes, markup characters included.
    layout_.spans.push_back(RichTextSpan{text_, {}, false, false, std::nullopt, 1});
    return;
  }
  layout_ = RichText::Parse(text_);
  const StyleSheet& sheet = StyleSheet::Current();
  std::erase_if(layout_.styles, [&](const std::string& style) {
    if (sheet.Has(style)) return false;
    LogUnknownOnce("text style", style, "Text::SetText");
    return true;
  });
  for (auto& span : layout_.spans) {
    if (span.style.empty()) continue;
    const TextStyle* style = sheet.Find(span.style);
    if (!style) {
      // The words of an unknown style are kept and drawn without one.
      span.style.clear();
      continue;
    }
    // Markup and style can each make text bold, but a colour from the markup wins over the
    // style's.
    span.bold = span.bold || style->bold;
    if (!span.color) span.color = style->color;
    span.scale = style->scale;
  }
  const auto& sprites = render::SpriteLibrary::Current();
  std::erase_if(layout_.sprites, [&](const std::string& sprite) {
    if (sprites.Has(sprite)) return false;
    LogUnknownOnce("sprite", sprite, "Text::SetText");
    return true;
  });
}

}  // namespace platform::ui
