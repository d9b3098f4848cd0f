/*
 * Gives the text forms that Variable's ToText picks by value type; a colour is written as its four
 * channels, each passed through the float overload.
 */
#include "platform/gameevents/GameVariable.h"

#include "platform/localisation/Culture.h"

namespace platform::gameevents {

std::string ValueText(float value) {
  return Culture::InvariantText(value);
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
