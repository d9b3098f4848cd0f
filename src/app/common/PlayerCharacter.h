#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// Member names are stored by name in settings and backend records.
enum class PlayerCharacter : std::int32_t { Undefined = 0, Alice = 1, Bob = 2 };

template <>
struct platform::EnumNames<PlayerCharacter> {
  static constexpr EnumName<PlayerCharacter> NAMES[] = {
      {PlayerCharacter::Undefined, "Undefined"}, {PlayerCharacter::Alice, "Alice"}, {PlayerCharacter::Bob, "Bob"}};
};
