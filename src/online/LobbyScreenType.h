/*
 * Numbers the lobby's tabs and gives each a text name through a specialisation of the platform's
 * enum name table.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// The lobby's tabs.
enum class LobbyScreenType : std::int32_t { Lobby = 0, Garage = 1, Mission = 2, Reward = 3, Leaderboard = 4 };

template <>
struct platform::EnumNames<LobbyScreenType> {
  // Every row pairs an enumerator with its own spelling; a new tab needs a row here too.
  static constexpr EnumName<LobbyScreenType> NAMES[] = {{LobbyScreenType::Lobby, "Lobby"},
                                                        {LobbyScreenType::Garage, "Garage"},
                                                        {LobbyScreenType::Mission, "Mission"},
                                                        {LobbyScreenType::Reward, "Reward"},
                                                        {LobbyScreenType::Leaderboard, "Leaderboard"}};
};
