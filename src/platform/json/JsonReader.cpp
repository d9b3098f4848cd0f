#include "platform/json/JsonReader.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Halfway between the largest float and the next power of two: doubles below it round to a finite float.
constexpr double FLOAT_LIMIT = 0x1.ffffffp127;

}  // namespace

void JsonReader::Expect(bool ok, std::string_view expected, const Json& json, const JsonPath& path) {
  if (ok) return;
  throw JsonError(path.ToString(), "expected " + std::string(expected) + ", got " + json.type_name());
}

void JsonReader::ThrowOutOfRange(const Json& json, const JsonPath& path) {
  throw JsonError(path.ToString(), "number " + json.dump() + " out of range");
}

bool JsonReader::ReadBool(const Json& json, const JsonPath& path) {
  Expect(json.is_boolean(), "boolean", json, path);
  return json.get<bool>();
}

const std::string& JsonReader::ReadString(const Json& json, const JsonPath& path) {
  Expect(json.is_string(), "string", json, path);
  return json.get_ref<const std::string&>();
}

double JsonReader::ReadDouble(const Json& json, const JsonPath& path) {
  Expect(json.is_number(), "number", json, path);
  double value = json.get<double>();
  if (!std::isfinite(value)) ThrowOutOfRange(json, path);
  return value;
}

float JsonReader::ReadFloat(const Json& json, const JsonPath& path) {
  double value = ReadDouble(json, path);
  if (std::fabs(value) >= FLOAT_LIMIT) ThrowOutOfRange(json, path);
  // Rounding the double again can cross a float midpoint that the text did not (7.038531e-26):
  // the double's shortest text, which is the document's for anything the writer wrote, is rounded once.
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  float rounded = 0;
  if (std::from_chars(text, end, rounded).ec != std::errc()) return static_cast<float>(value);
  return rounded;
}

DateTime JsonReader::ReadDate(const Json& json, const JsonPath& path) {
  const std::string& text = ReadString(json, path);
  if (auto date = DateTime::ParseIso8601(text)) return *date;
  throw JsonError(path.ToString(), "expected an ISO 8601 date, got '" + text + "'");
}

std::int64_t JsonReader::ReadIntegralFloat(const Json& json, const JsonPath& path) {
  double value = json.get<double>();
  if (std::trunc(value) != value) throw JsonError(path.ToString(), "expected an integer, got " + json.dump());
  if (!(value >= -0x1p63 && value < 0x1p63)) ThrowOutOfRange(json, path);
  return static_cast<std::int64_t>(value);
}

}  // namespace platform
