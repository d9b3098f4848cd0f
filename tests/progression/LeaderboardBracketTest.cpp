/*
 * Checks how scores map to brackets and how the mock rivals are ranked, with no device or backend
 * involved. One test runs the default rivals through the default brackets, so changing either a
 * bracket's limits or a rival's score can break its counts. The remaining tests build small
 * configs or lists by hand to pin down overlap, fallback and sorting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/json/Json.h"
#include "progression/LeaderboardBracketDefinitionsConfig.h"
#include "progression/LeaderboardMockData.h"

namespace {

using ::testing::ElementsAre;

TEST(LeaderboardBracketTest, ScoresFallIntoTheDefaultBrackets) {
  const auto config = LeaderboardBracketDefinitionsConfig::LoadDefault();
  // The pairs sit on both sides of a limit: 49999 is still Diamond and 50000 is already Champion,
  // so lower limits are inclusive. Negative scores end up in Wood too.
  const std::pair<int, LeaderboardBracket> cases[] = {
      {2147483647, LeaderboardBracket::Champion},
      {50000, LeaderboardBracket::Champion},
      {49999, LeaderboardBracket::Diamond},
      {30000, LeaderboardBracket::Diamond},
      {29999, LeaderboardBracket::Gold},
      {10000, LeaderboardBracket::Silver},
      {5000, LeaderboardBracket::Bronze},
      {4999, LeaderboardBracket::Wood},
      {0, LeaderboardBracket::Wood},
      {-1, LeaderboardBracket::Wood},
  };
  for (auto [score, bracket] : cases) EXPECT_EQ(config.GetBracketByScore(score), bracket) << score;
}

TEST(LeaderboardBracketTest, TheFirstMatchingDefinitionWins) {
  LeaderboardBracketDefinitionsConfig config;
  // The ranges overlap from 50 to 100, so 60 matches both and list order decides. 150 fits only
  // Silver, and 201 fits neither, which falls back to Wood.
  config.BracketDefinitions = {{LeaderboardBracket::Gold, 0, 100}, {LeaderboardBracket::Silver, 50, 200}};
  EXPECT_EQ(config.GetBracketByScore(60), LeaderboardBracket::Gold);
  EXPECT_EQ(config.GetBracketByScore(150), LeaderboardBracket::Silver);
  EXPECT_EQ(config.GetBracketByScore(201), LeaderboardBracket::Wood);
  EXPECT_EQ(config.ToJson(), R"({"BracketDefinitions":[{"Bracket":"Gold","MinScore":0,"MaxScore":100},)"
                             R"({"Bracket":"Silver","MinScore":50,"MaxScore":200}]})");
}

TEST(LeaderboardBracketTest, TheDefaultRivalsFillTheBracketsOneTwoThreeThreeFiveSix) {
  const auto config = LeaderboardBracketDefinitionsConfig::LoadDefault();
  const auto rivals = LeaderboardMockData::LoadDefault();
  ASSERT_EQ(rivals.GetMockLeaderboard().size(), 20u);
  std::map<LeaderboardBracket, int> counts;
  for (const auto& row : rivals.GetMockLeaderboard()) {
    EXPECT_FALSE(row.IsPlayerEntry) << row.Player1DisplayName;
    ++counts[config.GetBracketByScore(row.Score)];
  }
  // A std::map iterates in key order, so this also relies on the enum running from Champion down
  // to Wood. The counts add up to the 20 rivals asserted above.
  EXPECT_THAT(counts, ElementsAre(std::pair{LeaderboardBracket::Champion, 1}, std::pair{LeaderboardBracket::Diamond, 2},
                                  std::pair{LeaderboardBracket::Gold, 3}, std::pair{LeaderboardBracket::Silver, 3},
                                  std::pair{LeaderboardBracket::Bronze, 5}, std::pair{LeaderboardBracket::Wood, 6}));
}

TEST(LeaderboardBracketTest, TheEditorsResetRanksByScoreAndClearsThePlayerFlag) {
  LeaderboardMockData data;
  data.LeaderboardEntries.resize(3);
  data.LeaderboardEntries[0].Score = 10;
  data.LeaderboardEntries[1].Score = 30;
  // Set by hand so that the check in the loop below can show SortByRank clearing it.
  data.LeaderboardEntries[1].IsPlayerEntry = true;
  data.LeaderboardEntries[2].Score = 20;
  data.SortByRank();
  std::vector<std::pair<int, int>> ranked;
  for (const auto& row : data.GetMockLeaderboard()) {
    ranked.emplace_back(row.Rank, row.Score);
    EXPECT_FALSE(row.IsPlayerEntry);
  }
  EXPECT_THAT(ranked, ElementsAre(std::pair{1, 30}, std::pair{2, 20}, std::pair{3, 10}));
  const auto json = data.ToJsonValue();
  ASSERT_TRUE(json.contains("LeaderboardEntries"));
  // The serialised list starts with 30 as well, so the sort reorders the entries that get written
  // out.
  EXPECT_EQ(json["LeaderboardEntries"][0]["score"], 30);
}

}  // namespace
