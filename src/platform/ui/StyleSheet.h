#pragma once

#include <set>
#include <string>
#include <vector>

namespace platform::ui {

// The named text styles the device's texts may use. Per device; holds "Normal" from the start.
class StyleSheet {
 public:
  static StyleSheet& Current();

  StyleSheet();
  // An empty name is refused with std::invalid_argument.
  void Register(const std::string& name);
  void Register(const std::vector<std::string>& names);
  bool Has(const std::string& name) const { return names_.count(name) != 0; }
  const std::set<std::string>& Names() const { return names_; }

 private:
  std::set<std::string> names_;
};

}  // namespace platform::ui
