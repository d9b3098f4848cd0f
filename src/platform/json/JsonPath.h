#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Where a value sits in a document: a chain of stack frames built while reading or writing,
// turned into text ("levels[2].missions[0].id") only when an error is reported.
class JsonPath {
 public:
  JsonPath() = default;
  static JsonPath Member(const JsonPath& parent, std::string_view name) { return JsonPath(&parent, name, 0, false); }
  static JsonPath Element(const JsonPath& parent, std::size_t index) { return JsonPath(&parent, {}, index, true); }

  // Empty at the root.
  std::string ToString() const;

 private:
  JsonPath(const JsonPath* parent, std::string_view name, std::size_t index, bool isElement)
      : parent_(parent), name_(name), index_(index), isElement_(isElement) {}
  void Append(std::string& text) const;

  const JsonPath* parent_ = nullptr;
  std::string_view name_;
  std::size_t index_ = 0;
  bool isElement_ = false;
};

}  // namespace platform
