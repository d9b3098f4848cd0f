#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// Member names are stored by name in settings and backend records.
enum class PlayerColor : std::int32_t { Blue = 0, Pink = 1, Undefined = 2 };

template <>
struct platform::EnumNames<PlayerColor> {
  static constexpr EnumName<PlayerColor> NAMES[] = {
      {PlayerColor::Blue, "Blue"}, {PlayerColor::Pink, "Pink"}, {PlayerColor::Undefined, "Undefined"}};
};
