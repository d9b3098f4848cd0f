#pragma once

// JSON for the game's records, over nlohmann-json. Member types: bool, integers, float, double,
// std::string, enums with EnumNames, records with Members, std::optional, std::vector, OrderedMap
// keyed by text, enum names or decimal integers, DateTime, and Json itself.

#include <string>
#include <string_view>

#include "platform/json/EnumNames.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonTypes.h"
#include "platform/json/JsonWriter.h"
#include "platform/json/OrderedMap.h"

namespace platform {

// Parses text. Throws JsonError with the parser's reason and place, after the member path it had reached.
Json ParseJson(std::string_view text);

// Compact text: no spaces, no line breaks. Throws JsonError for a string that is not UTF-8.
std::string ToJsonText(const Json& json);

// A value as JSON: records as objects with members in declared order, enums by name, floats in their
// shortest round-trip form, dates as ISO 8601 UTC with seven fraction digits, an empty optional as null.
template <class T>
Json ToJson(const T& value) {
  return JsonWriter::Write(value, JsonPath());
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJsonText(ToJson(value));
}

// Reads a value; absent members and null keep the defaults (null empties an optional), unknown members
// are ignored, dates take any fraction length or offset. Throws JsonError naming the member path.
template <class T>
T FromJson(const Json& json) {
  T value{};
  JsonReader::Read(json, value, JsonPath());
  return value;
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(ParseJson(text));
}

}  // namespace platform
