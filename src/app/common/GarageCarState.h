#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// How the garage shows a car: not yet reachable, reachable for a price, owned.
enum class GarageCarState : std::int32_t { Hidden = 0, Discovered = 1, Owned = 2 };

template <>
struct platform::EnumNames<GarageCarState> {
  static constexpr EnumName<GarageCarState> NAMES[] = {
      {GarageCarState::Hidden, "Hidden"}, {GarageCarState::Discovered, "Discovered"}, {GarageCarState::Owned, "Owned"}};
};
