/*
 * Declares the player roles with fixed numbers, zero being Undefined, and gives each its text name
 * through platform::EnumNames.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

enum class PlayerRole : std::int32_t { Undefined = 0, Driving = 1, Shooting = 2 };

template <>
struct platform::EnumNames<PlayerRole> {
  static constexpr EnumName<PlayerRole> NAMES[] = {
      {PlayerRole::Undefined, "Undefined"}, {PlayerRole::Driving, "Driving"}, {PlayerRole::Shooting, "Shooting"}};
};
