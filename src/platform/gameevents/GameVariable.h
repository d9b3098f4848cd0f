#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/json/EnumNames.h"

namespace platform::gameevents {

// A named variable asset of one device. Its change event is raised when a write changes the
// value, while broadcasting is on (the default); an equal value changes nothing.
class GameVariable {
 public:
  explicit GameVariable(std::string name) : name_(std::move(name)) {}
  virtual ~GameVariable() = default;
  GameVariable(const GameVariable&) = delete;
  GameVariable& operator=(const GameVariable&) = delete;

  const std::string& Name() const { return name_; }
  // The value as invariant text (enum names for named enums), for inspection.
  virtual std::string ToText() const = 0;

  bool Broadcasts() const { return broadcast_; }
  void SetBroadcast(bool broadcast) { broadcast_ = broadcast; }

  Event<> OnValueChanged;
  // Writes that changed the value, broadcast or not.
  int ChangeCount() const { return changeCount_; }

 protected:
  void NoteChanged() {
    ++changeCount_;
    if (broadcast_) OnValueChanged.Invoke();
  }

 private:
  std::string name_;
  bool broadcast_ = true;
  int changeCount_ = 0;
};

std::string ValueText(float value);
std::string ValueText(int value);
std::string ValueText(bool value);
std::string ValueText(const Color& value);
template <class E>
requires std::is_enum_v<E> std::string ValueText(E value) {
  if constexpr (NamedEnum<E>) {
    return EnumToString(value);
  } else {
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }
}

template <class T>
class Variable : public GameVariable {
 public:
  using GameVariable::GameVariable;

  const T& Value() const { return value_; }
  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    NoteChanged();
  }
  std::string ToText() const override { return ValueText(value_); }

 private:
  T value_{};
};

using FloatVariable = Variable<float>;
using IntVariable = Variable<int>;
using BoolVariable = Variable<bool>;
// Colours compare with the colours' near-equality rule.
using ColorVariable = Variable<Color>;

}  // namespace platform::gameevents
