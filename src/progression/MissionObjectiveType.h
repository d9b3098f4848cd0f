/*
 * Lists what a mission can count and gives each kind its text name through the platform::EnumNames
 * specialisation. A new kind needs both an enumerator and its own row in NAMES, because the
 * language does not tie the two together.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// What a mission counts from the player's runs.
enum class MissionObjectiveType : std::int32_t {
  EarnScore = 0,
  EarnCoin = 1,
  KillRobot = 2,
  KillBoss = 3,
  KillPinata = 4
};

template <>
struct platform::EnumNames<MissionObjectiveType> {
  static constexpr EnumName<MissionObjectiveType> NAMES[] = {{MissionObjectiveType::EarnScore, "EarnScore"},
                                                             {MissionObjectiveType::EarnCoin, "EarnCoin"},
                                                             {MissionObjectiveType::KillRobot, "KillRobot"},
                                                             {MissionObjectiveType::KillBoss, "KillBoss"},
                                                             {MissionObjectiveType::KillPinata, "KillPinata"}};
};
