#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

[[noreturn]] void ThrowNonFinite(double value, const JsonPath& path) {
  const char* name = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  throw JsonError(path.ToString(), std::string("cannot write the non-finite number ") + name);
}

}  // namespace

Json JsonWriter::WriteFloat(float value, const JsonPath& path) {
  if (!std::isfinite(value)) ThrowNonFinite(value, path);
  // The double that the float's shortest text denotes is printed with that same text.
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double widened = 0;
  std::from_chars(text, end, widened);
  return Json(widened);
}

Json JsonWriter::WriteDouble(double value, const JsonPath& path) {
  if (!std::isfinite(value)) ThrowNonFinite(value, path);
  return Json(value);
}

}  // namespace platform
