#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

// Declares an enum's names once, for JSON and the settings store. Specialise beside the enum:
//   template <> struct platform::EnumNames<PlayerColor> {
//     static constexpr EnumName<PlayerColor> NAMES[] = {{PlayerColor::Blue, "Blue"}, {PlayerColor::Pink, "Pink"}};
//     static constexpr bool ACCEPTS_NUMBERS = true;  // optional: numbers are read too (not range-checked)
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::NAMES;
};

template <NamedEnum E>
constexpr bool EnumAcceptsNumbers() {
  if constexpr (requires { EnumNames<E>::ACCEPTS_NUMBERS; }) {
    return EnumNames<E>::ACCEPTS_NUMBERS;
  } else {
    return false;
  }
}

// The declared name of a value; nullopt for a value without one.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumNameOf(E value) {
  for (const auto& entry : EnumNames<E>::NAMES) {
    if (entry.value == value) return entry.name;
  }
  return std::nullopt;
}

// The declared name, or the decimal number of a value without one.
template <NamedEnum E>
std::string EnumToString(E value) {
  if (auto name = EnumNameOf(value)) return std::string(*name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The value of a name (exact case) or, when the enum accepts numbers, of a decimal number.
template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view text) {
  for (const auto& entry : EnumNames<E>::NAMES) {
    if (entry.name == text) return entry.value;
  }
  if constexpr (EnumAcceptsNumbers<E>()) {
    std::underlying_type_t<E> number{};
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc() && last == end && !text.empty()) return static_cast<E>(number);
  }
  return std::nullopt;
}

}  // namespace platform
