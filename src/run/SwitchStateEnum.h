#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// One player's place in a role switch; travels as its integer value.
enum class SwitchStateEnum : std::int32_t { Idle = 0, SwitchRequest = 1, Switching = 2, SwitchDone = 3 };

template <>
struct platform::EnumNames<SwitchStateEnum> {
  using E = SwitchStateEnum;
  static constexpr EnumName<E> NAMES[] = {{E::Idle, "Idle"},
                                          {E::SwitchRequest, "SwitchRequest"},
                                          {E::Switching, "Switching"},
                                          {E::SwitchDone, "SwitchDone"}};
};
