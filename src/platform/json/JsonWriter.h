/*
 * Selects the JSON form of a value from its type at compile time, recursing through optionals,
 * vectors, maps and records. A record gets an empty object and a JsonWriter over it; Members calls
 * the writer back, and operator() stores each result under the member's name. Because the object
 * keeps insertion order, the order of calls in Members becomes the order of the output. The path
 * is carried along only for error messages.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/DateTime.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonTypes.h"

namespace platform {

// Turns a value of a member type into JSON; the visitor a record's Members is called with.
class JsonWriter {
 public:
  // Throws JsonError for a non-finite number or an enum value that has no name and may not be a number.
  template <class T>
  static Json Write(const T& value, const JsonPath& path) {
    if constexpr (std::is_same_v<T, Json>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
      return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
      return WriteFloat(value, path);
    } else if constexpr (std::is_same_v<T, double>) {
      return WriteDouble(value, path);
    } else if constexpr (std::is_integral_v<T>) {
      return Json(value);
    } else if constexpr (NamedEnum<T>) {
      if (auto name = EnumNameOf(value)) return Json(std::string(*name));
      // Throws unless the enum accepts numbers, so the cast below is reached only for enums whose
      // unnamed values may be written as numbers.
      RequireNumbersAccepted(value, path);
      return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return Json(value.ToIso8601());
    } else if constexpr (detail::IsOptional<T>::value) {
      return value ? Write(*value, path) : Json(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
      // Starting from an explicit array makes an empty vector come out as [], where a default Json
      // would be null.
      Json array = Json::array();
      for (std::size_t i = 0; i < value.size(); ++i) array.push_back(Write(value[i], JsonPath::Element(path, i)));
      return array;
    } else if constexpr (detail::IsOrderedMap<T>::value) {
      Json object = Json::object();
      for (const auto& [key, item] : value) {
        // Kept in a local because the path frame holds only a view of the name.
        std::string name = KeyText(key, path);
        object[name] = Write(item, JsonPath::Member(path, name));
      }
      return object;
    } else {
      static_assert(JsonRecord<T>, "not a JSON member type: give the record Members, or the enum EnumNames");
      Json object = Json::object();
      JsonWriter writer(object, path);
      // Members is shared with the reader, hence not const; the writer only reads through it.
      const_cast<T&>(value).Members(writer);
      return object;
    }
  }

  template <class T>
  void operator()(std::string_view name, const T& member) {
    object_[std::string(name)] = Write(member, JsonPath::Member(path_, name));
  }

 private:
  JsonWriter(Json& object, const JsonPath& path) : object_(object), path_(path) {}

  static Json WriteFloat(float value, const JsonPath& path);
  static Json WriteDouble(double value, const JsonPath& path);

  // Does nothing for an enum that accepts numbers and throws for any value of the others, so
  // callers look for a name first.
  template <NamedEnum E>
  static void RequireNumbersAccepted(E value, const JsonPath& path) {
    if constexpr (!EnumAcceptsNumbers<E>()) {
      throw JsonError(path.ToString(), "enum value " + EnumToString(value) + " has no name");
    }
  }

  // Object keys are text, so integers become decimal digits, the form the reader's ReadKey parses
  // back. An enum key without a name passes only if its enum accepts numbers.
  template <class K>
  static std::string KeyText(const K& key, const JsonPath& path) {
    if constexpr (std::is_same_v<K, std::string>) {
      return key;
    } else if constexpr (NamedEnum<K>) {
      if (!EnumNameOf(key)) RequireNumbersAccepted(key, path);
      return EnumToString(key);
    } else {
      static_assert(std::is_integral_v<K> && !std::is_same_v<K, bool>, "map keys are text, enums or integers");
      return std::to_string(key);
    }
  }

  // The caller's object, filled in place; the writer must not outlive it.
  Json& object_;
  const JsonPath& path_;
};

}  // namespace platform
