/*
 * Turns members of a JSON request into checked C++ values. The typed readers start from Member,
 * which treats null as absent, and then throw BackendCallError for a wrong type or range. A
 * default covers absence only: a member that is present but wrong is refused, never replaced by
 * the default.
 */
#include "platform/backend/RequestFields.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/BackendError.h"
#include "platform/engine/Utf8.h"

namespace platform::backend {

// The pointer refers into body and holds only while body lives unchanged. A body that is not an
// object reads as having no members.
const Json* RequestFields::Member(const Json& body, const char* name) {
  auto found = body.find(name);
  if (found == body.end() || found->is_null()) return nullptr;
  return &*found;
}

// An optional member that is present must still meet minLength: with a minimum of 1, "" is refused
// while an absent member returns "".
std::string RequestFields::Text(const Json& body, const char* name, std::size_t minLength, std::size_t maxLength,
                                bool required) {
  const Json* member = Member(body, name);
  if (!member) {
    if (required) throw BackendCallError::Invalid(name, "is required");
    return {};
  }
  if (!member->is_string()) throw BackendCallError::Invalid(name, "must be a string");
  const auto& text = member->get_ref<const std::string&>();
  std::u32string codePoints;
  if (!DecodeUtf8(text, codePoints)) throw BackendCallError::Invalid(name, "must be UTF-8 text");
  // Counts code points, so "é" is one character though it is two bytes.
  if (codePoints.size() < minLength || codePoints.size() > maxLength)
    throw BackendCallError::Invalid(
        name, "must be " + std::to_string(minLength) + " to " + std::to_string(maxLength) + " characters");
  return text;
}

bool RequestFields::Flag(const Json& body, const char* name, bool fallback) {
  const Json* member = Member(body, name);
  if (!member) return fallback;
  // Numbers and texts such as 1 or "true" are not converted.
  if (!member->is_boolean()) throw BackendCallError::Invalid(name, "must be a boolean");
  return member->get<bool>();
}

// The fallback is returned as given, without a check against min and max, so a caller can use a
// value outside the range to mean absent.
std::int64_t RequestFields::Whole(const Json& body, const char* name, std::int64_t min, std::int64_t max,
                                  std::int64_t fallback, bool required) {
  const Json* member = Member(body, name);
  if (!member) {
    if (required) throw BackendCallError::Invalid(name, "is required");
    return fallback;
  }
  std::int64_t value = 0;
  if (member->is_number_integer()) {
    value = member->get<std::int64_t>();
  } else if (member->is_number_unsigned()) {
    // A floating-point number counts if it has no fraction: 3.0 reads as 3, 3.5 is refused. Below
    // 9e15, which is under 2^53, a double holds whole numbers exactly and the cast cannot
    // overflow.
    throw BackendCallError::Invalid(name, "must be " + std::to_string(min) + " to " + std::to_string(max));
  } else if (member->is_number_float() && std::floor(member->get<double>()) == member->get<double>() &&
             std::abs(member->get<double>()) < 9e15) {
    value = static_cast<std::int64_t>(member->get<double>());
  } else {
    throw BackendCallError::Invalid(name, "must be a whole number");
  }
  if (value < min || value > max)
    throw BackendCallError::Invalid(name, "must be " + std::to_string(min) + " to " + std::to_string(max));
  return value;
}

// Works on bytes with fixed ASCII ranges, so the locale has no effect and the bytes of "é" fail
// unless listed in marks. Empty text passes, so callers must check the length themselves.
bool RequestFields::IsLettersDigitsOr(std::string_view text, std::string_view marks) {
  return std::all_of(text.begin(), text.end(), [marks](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           marks.find(c) != std::string_view::npos;
  });
}

}  // namespace platform::backend
