#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/gameevents/GameEvent.h"
#include "platform/gameevents/GameVariable.h"

namespace platform::gameevents {

// A name already held by a variable of another type.
class GameVariableTypeError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The current device's shared game events and variables, by name. An asset is created the
// first time its name is asked for (what the editor held as a file) and lives with the device.
class GameEventRegistry {
 public:
  static GameEventRegistry& Current();

  GameEvent& GetEvent(const std::string& name);
  // The event if it exists; nothing is created.
  GameEvent* FindEvent(std::string_view name) const;

  // T is Variable<V> or a class derived from it, constructible from its name. Throws
  // GameVariableTypeError (after an error log) when the name holds another type.
  template <class T>
  T& GetVariable(const std::string& name) {
    static_assert(std::is_base_of_v<GameVariable, T>);
    if (auto it = variables_.find(name); it != variables_.end()) {
      if (auto* typed = dynamic_cast<T*>(it->second.get())) return *typed;
      TypeMismatch(name);
    }
    auto variable = std::make_unique<T>(name);
    T& result = *variable;
    variables_.emplace(name, std::move(variable));
    variableOrder_.push_back(&result);
    return result;
  }
  GameVariable* FindVariable(std::string_view name) const;

  // Names in creation order.
  std::vector<std::string> EventNames() const;
  std::vector<std::string> VariableNames() const;

 private:
  [[noreturn]] void TypeMismatch(const std::string& name) const;

  std::map<std::string, std::unique_ptr<GameEvent>, std::less<>> events_;
  std::vector<GameEvent*> eventOrder_;
  std::map<std::string, std::unique_ptr<GameVariable>, std::less<>> variables_;
  std::vector<GameVariable*> variableOrder_;
};

}  // namespace platform::gameevents
