/*
 * Defines the three admission states and pairs each with its name as text.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// A loop's current admission to the road's next-loop choice.
enum class LoopSpawnModifier : std::int32_t { Forced = 0, Random = 1, Impossible = 2 };

// A new state needs its own entry here, or the table has no name for it.
template <>
struct platform::EnumNames<LoopSpawnModifier> {
  static constexpr EnumName<LoopSpawnModifier> NAMES[] = {{LoopSpawnModifier::Forced, "Forced"},
                                                          {LoopSpawnModifier::Random, "Random"},
                                                          {LoopSpawnModifier::Impossible, "Impossible"}};
};
