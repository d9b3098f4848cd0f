#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace platform::ui {

// A run of text drawn with one set of attributes.
struct RichTextSpan {
  std::string text;
  std::string style;  // innermost style; empty for none
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  float scale = 1;  // of the label's size, from the style
};

// What a person reads in a marked-up text, and what the markup asked for.
struct RichTextLayout {
  std::string plain;
  std::vector<RichTextSpan> spans;
  std::vector<std::string> styles;   // every <style=...> name, in order of appearance
  std::vector<std::string> sprites;  // every inline <sprite name="..."> name, in order
};

// The markup of texts: <style=NAME>, <color=#RRGGBB[AA]> or a colour name, <b>, <i>, <u>, <s>, <size=...>,
// <alpha=#AA>, <br>, <uppercase>, <lowercase>, <sprite name="NAME">, <noparse>...</noparse> and a few layout
// tags. Any other tag, or a known tag with a bad value, is shown as written.
class RichText {
 public:
  static RichTextLayout Parse(std::string_view markup);
  // What a person reads.
  static std::string Plain(std::string_view markup) { return Parse(markup).plain; }
  // Text that reads exactly as given whatever it contains: for names typed by other players.
  static std::string Escape(std::string_view text);
  // #RGB, #RRGGBB, #RRGGBBAA or a colour name; empty when the value is none of those.
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace platform::ui
