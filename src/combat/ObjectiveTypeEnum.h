#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// What a segment's enemy wave asks of the shooter.
enum class ObjectiveTypeEnum : std::int32_t { Kill = 0, Pinata = 1 };

template <>
struct platform::EnumNames<ObjectiveTypeEnum> {
  static constexpr EnumName<ObjectiveTypeEnum> NAMES[] = {{ObjectiveTypeEnum::Kill, "Kill"},
                                                          {ObjectiveTypeEnum::Pinata, "Pinata"}};
};
