#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace platform::ui {

// Where the lines sit in a text's rectangle.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A label with rich text. It keeps the markup as set and gives the plain text a person reads; styles not in
// the style sheet and inline sprites not in the sprite library are logged once by name and drawn without.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // With rich text off the markup is shown as written.
  bool RichTextEnabled() const { return richText_; }
  void SetRichTextEnabled(bool enabled);

  const std::string& PlainText() const { return layout_.plain; }
  const std::vector<RichTextSpan>& Spans() const { return layout_.spans; }
  // Known styles used, in order of appearance.
  const std::vector<std::string>& Styles() const { return layout_.styles; }
  // Known inline sprites, in order.
  const std::vector<std::string>& InlineSprites() const { return layout_.sprites; }
  bool UsesStyle(const std::string& style) const;

  float fontSize = 36;
  TextAlignment alignment = TextAlignment::Center;

 private:
  void Layout();

  std::string text_;
  bool richText_ = true;
  RichTextLayout layout_;
};

}  // namespace platform::ui
