/*
 * Numbers the six score bands from 1 for the best to 6 for the lowest, lists them in that order
 * for code that walks them, and pairs each with its text.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/json/EnumNames.h"

// A score band of the duo leaderboard, best first.
enum class LeaderboardBracket : std::int32_t { Champion = 1, Diamond = 2, Gold = 3, Silver = 4, Bronze = 5, Wood = 6 };

inline constexpr std::array<LeaderboardBracket, 6> ALL_LEADERBOARD_BRACKETS = {
    LeaderboardBracket::Champion, LeaderboardBracket::Diamond, LeaderboardBracket::Gold,
    LeaderboardBracket::Silver,   LeaderboardBracket::Bronze,  LeaderboardBracket::Wood};

// A bracket added to the enum also needs a name here and a place in the array above, whose size is
// written out.
template <>
struct platform::EnumNames<LeaderboardBracket> {
  static constexpr EnumName<LeaderboardBracket> NAMES[] = {
      {LeaderboardBracket::Champion, "Champion"}, {LeaderboardBracket::Diamond, "Diamond"},
      {LeaderboardBracket::Gold, "Gold"},         {LeaderboardBracket::Silver, "Silver"},
      {LeaderboardBracket::Bronze, "Bronze"},     {LeaderboardBracket::Wood, "Wood"}};
};
