/*
 * Selects a conversion from the member's type at compile time and fills the value from JSON,
 * recursing through optionals, vectors, maps and records. Read settles null and optionals and
 * hands the rest to ReadPresent; for a record that makes a JsonReader over the object and passes
 * it to Members, whose calls return through operator() to Read. Nested values add a path frame on
 * the stack, so an error can name its place. Vectors and maps are built aside and moved in when
 * complete, but records are filled in place, so a throw can leave a record partly updated.
 */
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/DateTime.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonTypes.h"

namespace platform {

// Reads JSON into a value of a member type; the visitor a record's Members is called with.
class JsonReader {
 public:
  // Null leaves the value as it is, except that it empties an optional. Throws JsonError naming the path.
  template <class T>
  static void Read(const Json& json, T& out, const JsonPath& path) {
    if constexpr (detail::IsOptional<T>::value) {
      if (json.is_null()) {
        out.reset();
        return;
      }
      // Reading into a fresh value makes a present object start from the type's defaults, not from
      // what the optional held, and leaves out unchanged if the read throws.
      typename T::value_type value{};
      Read(json, value, path);
      out = std::move(value);
    } else if (!json.is_null()) {
      ReadPresent(json, out, path);
    }
  }

  // An absent member keeps its value; unknown members are never looked at.
  template <class T>
  void operator()(std::string_view name, T& member) {
    auto it = object_.find(name);
    // The temporary path lives until Read returns, which is enough because deeper frames point
    // back to it only during that call.
    if (it != object_.end()) Read(*it, member, JsonPath::Member(path_, name));
  }

 private:
  JsonReader(const Json& object, const JsonPath& path) : object_(object), path_(path) {}

  // The value is not null here. The order of the tests matters: bool is also an integral type, so
  // it has to be caught before the integer branch.
  template <class T>
  static void ReadPresent(const Json& json, T& out, const JsonPath& path) {
    if constexpr (std::is_same_v<T, Json>) {
      out = json;
    } else if constexpr (std::is_same_v<T, bool>) {
      out = ReadBool(json, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
      out = ReadString(json, path);
    } else if constexpr (std::is_same_v<T, float>) {
      out = ReadFloat(json, path);
    } else if constexpr (std::is_same_v<T, double>) {
      out = ReadDouble(json, path);
    } else if constexpr (std::is_integral_v<T>) {
      out = ReadInteger<T>(json, path);
    } else if constexpr (NamedEnum<T>) {
      out = ReadEnum<T>(json, path);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      out = ReadDate(json, path);
    } else if constexpr (detail::IsVector<T>::value) {
      Expect(json.is_array(), "array", json, path);
      T items;
      items.reserve(json.size());
      for (std::size_t i = 0; i < json.size(); ++i) {
        // A null element leaves this default in place instead of being skipped: [1, null, 3] read
        // into a vector of int gives 1, 0, 3.
        typename T::value_type item{};
        Read(json[i], item, JsonPath::Element(path, i));
        items.push_back(std::move(item));
      }
      out = std::move(items);
    } else if constexpr (detail::IsOrderedMap<T>::value) {
      Expect(json.is_object(), "object", json, path);
      T map;
      for (auto it = json.begin(); it != json.end(); ++it) {
        JsonPath itemPath = JsonPath::Member(path, it.key());
        // Different texts can give one integer key, such as "1" and "01"; the later value is then
        // read over the earlier one and keeps its place.
        Read(it.value(), map[ReadKey<typename T::Entry::first_type>(it.key(), itemPath)], itemPath);
      }
      out = std::move(map);
    } else {
      static_assert(JsonRecord<T>, "not a JSON member type: give the record Members, or the enum EnumNames");
      Expect(json.is_object(), "object", json, path);
      JsonReader reader(json, path);
      out.Members(reader);
    }
  }

  static bool ReadBool(const Json& json, const JsonPath& path);
  // The result refers to the text inside json, so it is valid only while that value lives
  // unchanged.
  static const std::string& ReadString(const Json& json, const JsonPath& path);
  static double ReadDouble(const Json& json, const JsonPath& path);
  static float ReadFloat(const Json& json, const JsonPath& path);
  static DateTime ReadDate(const Json& json, const JsonPath& path);
  // An integral number given with a fraction part or exponent, such as 3.0.
  static std::int64_t ReadIntegralFloat(const Json& json, const JsonPath& path);
  static void Expect(bool ok, std::string_view expected, const Json& json, const JsonPath& path);
  [[noreturn]] static void ThrowOutOfRange(const Json& json, const JsonPath& path);

  // The parser stores non-negative integers as unsigned, so they are tested first and can use the
  // full range of a 64-bit unsigned T. A number such as 3.0 goes through ReadIntegralFloat.
  // std::in_range compares correctly across signedness: 300 for an 8-bit unsigned T, or -1 for any
  // unsigned T, falls through to the throw.
  template <class T>
  static T ReadInteger(const Json& json, const JsonPath& path) {
    Expect(json.is_number(), "number", json, path);
    if (json.is_number_unsigned()) {
      if (auto v = json.get<std::uint64_t>(); std::in_range<T>(v)) return static_cast<T>(v);
    } else if (json.is_number_integer()) {
      if (auto v = json.get<std::int64_t>(); std::in_range<T>(v)) return static_cast<T>(v);
    } else if (auto v = ReadIntegralFloat(json, path); std::in_range<T>(v)) {
      return static_cast<T>(v);
    }
    ThrowOutOfRange(json, path);
  }

  // A number is checked only against the range of the underlying type, not against the named
  // values.
  template <NamedEnum E>
  static E ReadEnum(const Json& json, const JsonPath& path) {
    if constexpr (EnumAcceptsNumbers<E>()) {
      if (json.is_number()) return static_cast<E>(ReadInteger<std::underlying_type_t<E>>(json, path));
      Expect(json.is_string(), "string or number", json, path);
    } else {
      Expect(json.is_string(), "string", json, path);
    }
    const auto& text = json.get_ref<const std::string&>();
    if (auto value = EnumFromString<E>(text)) return *value;
    throw JsonError(path.ToString(), "unknown name '" + text + "'");
  }

  // std::from_chars takes no leading space or plus sign and stops at the first character it cannot
  // use, hence the test on last: "12x" stops after the 2 and is refused, as is an empty key.
  template <class K>
  static K ReadKey(const std::string& text, const JsonPath& path) {
    if constexpr (std::is_same_v<K, std::string>) {
      return text;
    } else if constexpr (NamedEnum<K>) {
      if (auto value = EnumFromString<K>(text)) return *value;
      throw JsonError(path.ToString(), "unknown name '" + text + "'");
    } else {
      K key{};
      const char* end = text.data() + text.size();
      auto [last, error] = std::from_chars(text.data(), end, key);
      if (error != std::errc() || last != end) {
        throw JsonError(path.ToString(), "expected an integer key in range, got '" + text + "'");
      }
      return key;
    }
  }

  // Both refer to the caller's objects, so a reader must not outlive the call that made it.
  const Json& object_;
  const JsonPath& path_;
};

}  // namespace platform
