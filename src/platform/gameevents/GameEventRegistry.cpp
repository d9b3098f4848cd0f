/*
 * Hands out one registry per device, which creates events on first request and finds events and
 * variables by name. The maps own the assets, while the order vectors hold plain pointers that
 * stay valid because each asset has its own allocation and no method removes one.
 */
#include "platform/gameevents/GameEventRegistry.h"

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace platform::gameevents {

namespace {
DeviceLocal<GameEventRegistry> current;
}  // namespace

GameEventRegistry& GameEventRegistry::Current() {
  return *current;
}

GameEvent& GameEventRegistry::GetEvent(const std::string& name) {
  if (auto it = events_.find(name); it != events_.end()) return *it->second;
  auto event = std::make_unique<GameEvent>(name);
  // Taken before the move below, which leaves event null but does not move the object it owned.
  GameEvent& result = *event;
  events_.emplace(name, std::move(event));
  eventOrder_.push_back(&result);
  return result;
}

GameEvent* GameEventRegistry::FindEvent(std::string_view name) const {
  // The map's std::less<> comparator lets a string_view be looked up without building a string.
  auto it = events_.find(name);
  return it == events_.end() ? nullptr : it->second.get();
}

GameVariable* GameEventRegistry::FindVariable(std::string_view name) const {
  auto it = variables_.find(name);
  return it == variables_.end() ? nullptr : it->second.get();
}

std::vector<std::string> GameEventRegistry::EventNames() const {
  std::vector<std::string> names;
  for (const auto* event : eventOrder_) names.push_back(event->Name());
  return names;
}

std::vector<std::string> GameEventRegistry::VariableNames() const {
  std::vector<std::string> names;
  for (const auto* variable : variableOrder_) names.push_back(variable->Name());
  return names;
}

// Does not return, so GetVariable goes on to create a variable only when the name is free.
void GameEventRegistry::TypeMismatch(const std::string& name) const {
  std::string message = "GameEventRegistry : variable '" + name + "' exists with another type";
  LogError(message);
  throw GameVariableTypeError(message);
}

}  // namespace platform::gameevents
