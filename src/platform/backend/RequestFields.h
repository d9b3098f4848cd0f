#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/JsonTypes.h"

namespace platform::backend {

// Reads the members of a request body, or of an object inside one, as the calls and the cloud
// functions take them. Each refusal is InvalidParams naming the member; an absent member and a
// JSON null are the same.
class RequestFields {
 public:
  // The member, or none when absent or null.
  static const Json* Member(const Json& body, const char* name);
  // Text of minLength to maxLength characters (code points) of well-formed UTF-8; an absent
  // optional member reads as empty.
  static std::string Text(const Json& body, const char* name, std::size_t minLength, std::size_t maxLength,
                          bool required = true);
  static bool Flag(const Json& body, const char* name, bool fallback);
  // A whole number from min to max (a float without fraction counts); fallback when absent and not required.
  static std::int64_t Whole(const Json& body, const char* name, std::int64_t min, std::int64_t max,
                            std::int64_t fallback, bool required = false);

  // Whether every byte of text is an ASCII letter, a digit or one of marks.
  static bool IsLettersDigitsOr(std::string_view text, std::string_view marks);
};

}  // namespace platform::backend
