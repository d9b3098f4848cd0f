#include "platform/ui/StyleSheet.h"

#include <stdexcept>

#include "platform/engine/DeviceLocal.h"

namespace platform::ui {
namespace {

DeviceLocal<StyleSheet> sheet;

}  // namespace

StyleSheet& StyleSheet::Current() {
  return *sheet;
}

StyleSheet::StyleSheet() {
  names_.insert("Normal");
}

void StyleSheet::Register(const std::string& name) {
  if (name.empty()) throw std::invalid_argument("StyleSheet::Register : a style needs a name");
  names_.insert(name);
}

void StyleSheet::Register(const std::vector<std::string>& names) {
  for (const auto& name : names) Register(name);
}

}  // namespace platform::ui
