#pragma once

#include <cstdint>

// What kind of contact deals damage; each unit's factor table says how much of it counts.
enum class DamageType : std::int32_t {
  Unavoidable = 0,
  Blue = 1,
  Pink = 2,
  Enemies = 3,
  BlueGate = 4,
  PinkGate = 5,
  Obstacle = 6,
};

inline constexpr DamageType ALL_DAMAGE_TYPES[] = {DamageType::Unavoidable, DamageType::Blue,     DamageType::Pink,
                                                  DamageType::Enemies,     DamageType::BlueGate, DamageType::PinkGate,
                                                  DamageType::Obstacle};

// Hit points before the receiver's factors.
struct DamageInfo {
  std::int32_t value = 0;
  DamageType type = DamageType::Unavoidable;
};

// One row of a factor table.
struct DamageFactor {
  DamageType damageType = DamageType::Unavoidable;
  float factor = 0;
};
