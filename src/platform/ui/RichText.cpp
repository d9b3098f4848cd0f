/*
 * Turns marked-up text into plain text plus spans of equal attributes, and builds the escaped form
 * that the same parser shows literally. A parser walks the markup once: ordinary characters go
 * straight to the output, and a complete tag either changes the open state or is written out as it
 * stands. Text picks up the state in force when it is emitted, so a tag affects what follows it
 * and not what came before. Style and sprite names are collected as found, with no check that they
 * exist.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::ui {
namespace {

constexpr std::string_view NOPARSE_END = "</noparse>";

// The cast matters: std::tolower is undefined for negative values, which plain char can hold for
// bytes above 127.
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string LowerCopy(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

// Returns an index into the original haystack, so callers can cut the text with its case intact. A
// start past the end finds nothing.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
  if (needle.size() > haystack.size()) return std::string_view::npos;
  for (std::size_t i = from; i + needle.size() <= haystack.size(); ++i) {
    bool match = true;
    for (std::size_t k = 0; k < needle.size() && match; ++k) match = Lower(haystack[i + k]) == Lower(needle[k]);
    if (match) return i;
  }
  return std::string_view::npos;
}

// Trims spaces outside the quotes but keeps those inside. Quotes go only as a matching pair, so a
// lone quote character stays part of the value.
std::string Unquote(std::string_view value) {
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

// The value of attribute `name="..."` inside a tag's body; empty when absent.
std::string Attribute(std::string_view body, std::string_view name) {
  std::size_t at = FindNoCase(body, std::string(name) + "=", 0);
  if (at == std::string_view::npos) return {};
  std::string_view rest = body.substr(at + name.size() + 1);
  // A quoted value may contain spaces and ends at the same kind of quote; without a closing quote
  // it takes the rest of the body. An unquoted value ends at the first space.
  if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
    std::size_t close = rest.find(rest.front(), 1);
    return std::string(rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  }
  return std::string(rest.substr(0, rest.find(' ')));
}

// Gives -1 for a character that is not a hex digit, which ParseColor uses to refuse a value before
// computing any channel.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Tags on this list are taken out of the visible text but leave no trace in the layout. The name
// must already be in lower case.
bool IsKnownLayoutTag(const std::string& name) {
  static constexpr std::array<std::string_view, 17> NAMES = {
      "u",    "s",       "size",   "align",       "mark",   "link",   "font",  "sup",  "sub",
      "nobr", "voffset", "cspace", "line-height", "margin", "indent", "width", "space"};
  return std::find(NAMES.begin(), NAMES.end(), name) != NAMES.end();
}

// What is open at the current point of the markup. Styles and colours are stacks, because closing
// one must bring back the value outside it; the others need just a nesting depth.
struct State {
  std::vector<std::string> styles;
  int bold = 0;
  int italic = 0;
  std::vector<Color> colors;
  int upper = 0;
  int lower = 0;
};

// Good for a single Run, which moves the result out. It holds a view of the markup, so the
// caller's text must outlive it.
class Parser {
 public:
  explicit Parser(std::string_view markup) : markup_(markup) {}

  RichTextLayout Run() {
    std::size_t i = 0;
    while (i < markup_.size()) {
      char c = markup_[i];
      if (c != '<') {
        Emit(std::string(1, c));
        ++i;
        continue;
      }
      std::size_t close = markup_.find('>', i + 1);
      std::size_t nextOpen = markup_.find('<', i + 1);
      // A '<' with no '>' after it, or with another '<' coming first, is ordinary text. In "1 < 2
      // <b>x</b>" the first '<' is shown and <b> still works.
      if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
        Emit("<");
        ++i;
        continue;
      }
      std::string_view body = markup_.substr(i + 1, close - i - 1);
      std::size_t after = close + 1;
      // A refused tag is shown whole, brackets included, and parsing goes on right after its '>'.
      if (!Tag(body, after)) {
        Emit(std::string(markup_.substr(i, close - i + 1)));
        after = close + 1;
      }
      i = after;
    }
    return std::move(out_);
  }

 private:
  // Applies a known tag; false leaves it to be shown as written. May move `after` (noparse).
  bool Tag(std::string_view body, std::size_t& after) {
    bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    // The name ends at '=' or a space, and a value is read here only after '='. So "color=red"
    // gives "color" and "red", while "sprite name=x" has an empty value and its attribute is
    // looked up later.
    std::size_t nameEnd = body.find_first_of("= ");
    std::string name = LowerCopy(body.substr(0, nameEnd));
    std::string value =
        nameEnd != std::string_view::npos && body[nameEnd] == '=' ? Unquote(body.substr(nameEnd + 1)) : std::string();
    if (name.empty()) return false;
    if (name == "noparse") {
      // The end of a block is consumed together with its opening tag below, so a closing tag that
      // arrives here is a stray one and is dropped.
      if (closing) return true;
      std::size_t end = FindNoCase(markup_, NOPARSE_END, after);
      // An unclosed block runs to the end of the markup. Its content is emitted in one piece
      // without looking for tags, though open styles, colours and case changes still apply to it.
      std::size_t stop = end == std::string_view::npos ? markup_.size() : end;
      Emit(std::string(markup_.substr(after, stop - after)));
      after = end == std::string_view::npos ? markup_.size() : end + NOPARSE_END.size();
      return true;
    }
    if (name == "b") return Count(state_.bold, closing);
    if (name == "i") return Count(state_.italic, closing);
    if (name == "uppercase" || name == "allcaps") return Count(state_.upper, closing);
    if (name == "lowercase") return Count(state_.lower, closing);
    if (name == "br") {
      if (!closing) Emit("\n");
      return true;
    }
    if (name == "style") {
      if (closing) {
        // A closing tag with nothing open is swallowed rather than shown, and the check keeps
        // pop_back off an empty vector.
        if (!state_.styles.empty()) state_.styles.pop_back();
        return true;
      }
      if (value.empty()) return false;
      state_.styles.push_back(value);
      // This list is never popped and keeps repeats: it records what the markup asked for, while
      // the stack holds what is open now.
      out_.styles.push_back(value);
      return true;
    }
    if (name == "color") {
      if (closing) {
        if (!state_.colors.empty()) state_.colors.pop_back();
        return true;
      }
      auto color = RichText::ParseColor(value);
      // Refusing before the push keeps the stack unchanged, so the text after a bad colour keeps
      // the colour it had.
      if (!color) return false;
      state_.colors.push_back(*color);
      return true;
    }
    if (name == "alpha") return closing || RichText::ParseColor("#FFFFFF" + value.substr(value.empty() ? 0 : 1));
    if (name == "sprite") {
      if (closing) return false;
      std::string sprite = Attribute(body, "name");
      // The short form <sprite=NAME> is the fallback. The value is cut at its first space, so
      // "coin tint=1" gives "coin".
      if (sprite.empty()) sprite = value.substr(0, value.find(' '));
      if (sprite.empty()) return false;
      out_.sprites.push_back(sprite);
      return true;
    }
    return IsKnownLayoutTag(name);
  }

  // Counting lets <b><b>x</b>y</b> keep y bold. The floor at 0 stops a stray closing tag from
  // cancelling a later opening one.
  static bool Count(int& depth, bool closing) {
    if (closing)
      depth = std::max(0, depth - 1);
    else
      ++depth;
    return true;
  }

  // Appends text under the current state. When both case changes are open, upper case wins. The
  // conversion works byte by byte and comes first, so the plain text and the spans hold the same
  // characters.
  void Emit(std::string text) {
    if (state_.upper > 0)
      std::transform(text.begin(), text.end(), text.begin(),
                     [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    else if (state_.lower > 0)
      std::transform(text.begin(), text.end(), text.begin(), Lower);
    out_.plain += text;
    RichTextSpan attributes;
    attributes.style = state_.styles.empty() ? std::string() : state_.styles.back();
    attributes.bold = state_.bold > 0;
    attributes.italic = state_.italic > 0;
    if (!state_.colors.empty()) attributes.color = state_.colors.back();
    // Run emits ordinary text one character at a time, so equal neighbours are merged to avoid a
    // span per character. This also joins runs across tags: <b>a</b><b>b</b> gives one bold span
    // "ab".
    if (!out_.spans.empty()) {
      RichTextSpan& last = out_.spans.back();
      bool same = last.style == attributes.style && last.bold == attributes.bold && last.italic == attributes.italic &&
                  last.color.has_value() == attributes.color.has_value() &&
                  (!last.color || last.color->ExactlyEquals(*attributes.color));
      if (same) {
        last.text += text;
        return;
      }
    }
    attributes.text = std::move(text);
    out_.spans.push_back(std::move(attributes));
  }

  std::string_view markup_;
  State state_;
  RichTextLayout out_;
};

}  // namespace

RichTextLayout RichText::Parse(std::string_view markup) {
  return Parser(markup).Run();
}

// Wraps the text in a noparse block, so the one sequence needing care is a closing noparse tag
// inside it, in any letter case. Empty text stays empty instead of becoming an empty block.
std::string RichText::Escape(std::string_view text) {
  if (text.empty()) return {};
  std::string out = "<noparse>";
  std::size_t from = 0;
  while (true) {
    std::size_t at = FindNoCase(text, NOPARSE_END, from);
    if (at == std::string_view::npos) break;
    // "</" stays literal inside the block; the rest of the closing tag goes into a new block.
    out.append(text.substr(from, at - from));
    // For an input of "</noparse>" the result is <noparse></</noparse><noparse>noparse></noparse>.
    // The first block shows "</" and the second "noparse>", which together read as the input. The
    // tail is copied from the input to keep its letter case.
    out += "</</noparse><noparse>";
    out.append(text.substr(at + 2, NOPARSE_END.size() - 2));
    from = at + NOPARSE_END.size();
  }
  out.append(text.substr(from));
  out += "</noparse>";
  return out;
}

// Names and hex digits match in any letter case, because the value is lowered first. Spaces are
// not trimmed here.
std::optional<Color> RichText::ParseColor(std::string_view value) {
  std::string lower = LowerCopy(value);
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr std::array<Named, 9> NAMED = {{{"red", Color(1, 0, 0)},
                                                  {"green", Color(0, 1, 0)},
                                                  {"blue", Color(0, 0, 1)},
                                                  {"white", Color(1, 1, 1)},
                                                  {"black", Color(0, 0, 0)},
                                                  {"yellow", Color(1, 0.92f, 0.016f)},
                                                  {"orange", Color(1, 0.5f, 0)},
                                                  {"purple", Color(0.63f, 0.13f, 0.94f)},
                                                  {"grey", Color(0.5f, 0.5f, 0.5f)}}};
  for (const auto& named : NAMED) {
    if (named.name == lower) return named.color;
  }
  if (lower.empty() || lower.front() != '#') return std::nullopt;
  // This views the local lowered string, which must stay alive and unchanged while the channels
  // are read.
  std::string_view hex = std::string_view(lower).substr(1);
  for (char c : hex) {
    if (HexDigit(c) < 0) return std::nullopt;
  }
  // Reads one colour channel as 0 to 1. A single digit counts as if doubled: 8 gives 8 * 17 = 136,
  // the same as "88", and f gives 255. The index counts digits after the '#'.
  auto channel = [&](std::size_t index, std::size_t width) {
    int v = width == 1 ? HexDigit(hex[index]) * 17 : HexDigit(hex[index]) * 16 + HexDigit(hex[index + 1]);
    return static_cast<float>(v) / 255.0f;
  };
  // The digit count picks the form: one or two digits per channel, with alpha 1 when it is left
  // out. Other lengths, including a bare "#", give no colour.
  switch (hex.size()) {
    case 3: return Color(channel(0, 1), channel(1, 1), channel(2, 1), 1);
    case 4: return Color(channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1));
    case 6: return Color(channel(0, 2), channel(2, 2), channel(4, 2), 1);
    case 8: return Color(channel(0, 2), channel(2, 2), channel(4, 2), channel(6, 2));
    default: return std::nullopt;
  }
}

}  // namespace platform::ui
