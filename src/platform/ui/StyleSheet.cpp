/*
 * Keeps one table of named text styles per device, against which texts check the style names in
 * their markup.
 */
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
  styles_.emplace("Normal", TextStyle{});
}

void StyleSheet::Register(const std::string& name, const TextStyle& style) {
  if (name.empty()) throw std::invalid_argument("StyleSheet::Register : a style needs a name");
  // Written as a negation so that NaN is refused too.
  if (!(style.scale > 0))
    throw std::invalid_argument("StyleSheet::Register : the scale of " + name + " must be above 0");
  styles_[name] = style;
}

void StyleSheet::Register(const std::vector<std::string>& names) {
  // Each name gets the default look, replacing an earlier one. A refused name throws midway,
  // leaving those before it registered.
  for (const auto& name : names) Register(name);
}

// The pointer leads into the map: it survives later registrations, and registering the same name
// again changes the look it points to.
const TextStyle* StyleSheet::Find(const std::string& name) const {
  auto found = styles_.find(name);
  return found == styles_.end() ? nullptr : &found->second;
}

}  // namespace platform::ui
