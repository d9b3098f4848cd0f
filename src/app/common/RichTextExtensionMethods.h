#pragma once

#include <concepts>
#include <locale>
#include <sstream>
#include <string>

namespace RichTextExtensionMethods {

namespace detail {
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::convertible_to<const T&, std::string>) {
    return std::string(value);
  } else {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
  }
}
}  // namespace detail

// "<style=" + style + ">" + text + "</style>"; any value is wrapped as its text form.
template <class T>
std::string WithStyle(const T& text, const std::string& style) {
  return "<style=" + style + ">" + detail::TextOf(text) + "</style>";
}

// "<" + tag + ">" + text + "</" + tag + ">".
std::string WithTag(const std::string& text, const std::string& tag);

// "<" + tag + "=" + value + ">" + text + "</" + tag + ">".
template <class T>
std::string WithValueTag(const T& text, const std::string& tag, const std::string& value) {
  return "<" + tag + "=" + value + ">" + detail::TextOf(text) + "</" + tag + ">";
}

}  // namespace RichTextExtensionMethods
