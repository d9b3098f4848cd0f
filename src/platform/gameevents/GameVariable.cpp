#include "platform/gameevents/GameVariable.h"

#include <charconv>

namespace platform::gameevents {

std::string ValueText(float value) {
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string ValueText(int value) {
  return std::to_string(value);
}

std::string ValueText(bool value) {
  return value ? "True" : "False";
}

std::string ValueText(const Color& value) {
  return "RGBA(" + ValueText(value.r) + ", " + ValueText(value.g) + ", " + ValueText(value.b) + ", " +
         ValueText(value.a) + ")";
}

}  // namespace platform::gameevents
