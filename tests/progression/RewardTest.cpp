/*
 * Checks how a chest's quality and content are rolled, with every random draw scripted. Roll makes
 * four upgrade attempts on one Reward and returns the quality after each, the new count of
 * consecutive commons and the content. An attempt with a matrix takes one float draw unless the
 * pity decides it, the content takes the next float, and the amount takes an integer draw. Entries
 * are walked in stored order against a running sum, so both the order of draws and the order of
 * entries matter. The default tables are also compared with their JSON form and with the title
 * data file.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/json/Json.h"
#include "progression/Reward.h"
#include "progression/RewardProbabilitiesSO.h"
#include "progression/RewardTestSupport.h"

namespace {

using Q = RewardQuality;
using T = RewardContentType;

// Each call builds a new asset and returns read-only tables, so a test that changes entries first
// makes its own copy.
std::shared_ptr<const RewardProbabilities> DefaultTables() {
  RewardProbabilitiesSO asset;
  return std::make_shared<const RewardProbabilities>(
      RewardProbabilities{asset.QualityUpgradeMatrices, asset.ContentMatrices});
}

struct Rolled {
  std::array<Q, 4> results{};
  int count = 0;
  RewardContent content;
};

// The 4 matches the size of results and the 10 is the count of commons at which the pity sets in.
// random is taken by reference, so the caller can inspect the recorded ranges afterwards.
Rolled Roll(std::shared_ptr<const RewardProbabilities> tables, int count, ScriptedRewardRandom& random,
            Q start = Q::Common) {
  Reward reward(start, std::move(tables), count, 4, 10, random);
  Rolled rolled;
  for (auto& result : rolled.results) {
    // Quality changes with every attempt, so it is copied out each time; the content is read once
    // the fourth attempt is done.
    reward.AttemptUpgrade();
    result = reward.Quality;
  }
  rolled.count = reward.GetConsecutiveCommonAttempts();
  rolled.content = reward.Content;
  return rolled;
}

TEST(RewardTest, PityAndDrawCasesWithTheDefaultTables) {
  struct Case {
    const char* what;
    int count;
    std::vector<float> upgradeDraws;
    std::array<Q, 4> results;
    int newCount;
  };
  // The count carries over from earlier chests. From 9, a common makes 10, so attempts 2 to 4 run
  // under pity and climb from Common to Rare to Epic; the count ends at 0. From 6, the tenth
  // common is the last attempt, so nothing is left for the pity to change. Common's first row is
  // 0.9, 0.099, 0.001: a draw of 0.95 passes 0.9 but not 0.999 and gives Rare, while exactly 0.9
  // still gives Common.
  const Case cases[] = {
      {"a common first attempt from 9 activates the pity for the rest",
       9,
       {0.5f},
       {Q::Common, Q::Rare, Q::Epic, Q::Epic},
       0},
      {"four commons from 6 reach 10 without pity in this chest",
       6,
       {0.5f, 0.5f, 0.5f, 0.5f},
       {Q::Common, Q::Common, Q::Common, Q::Common},
       10},
      {"a chest from 10 starts without pity; a common then activates it",
       10,
       {0.5f},
       {Q::Common, Q::Rare, Q::Epic, Q::Epic},
       0},
      {"a chest from 10 whose first roll is rare resets the count",
       10,
       {0.95f, 0.5f, 0.5f, 0.5f},
       {Q::Rare, Q::Rare, Q::Rare, Q::Rare},
       0},
      {"a draw equal to the running sum takes that entry",
       0,
       {0.9f, 0.8f, 0.7f, 0.7f},
       {Q::Common, Q::Common, Q::Common, Q::Common},
       4},
      {"a draw of 0 takes a first entry of chance 0: Rare stays, commons count",
       0,
       {0.95f, 0.0f, 0.0f, 0.0f},
       {Q::Rare, Q::Rare, Q::Rare, Q::Rare},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedRewardRandom random;
    // Rows with pity script a single upgrade draw, which leaves the 0 pushed below next in line
    // once the pity takes over.
    random.values.assign(c.upgradeDraws.begin(), c.upgradeDraws.end());
    // The content draw follows the upgrade draws: 0 picks the first entry.
    random.values.push_back(0.0f);
    Rolled rolled = Roll(DefaultTables(), c.count, random);
    EXPECT_EQ(rolled.results, c.results);
    EXPECT_EQ(rolled.count, c.newCount);
    EXPECT_EQ(rolled.content.ContentType, T::SoftCurrency);
  }
}

TEST(RewardTest, AMissingMatrixKeepsTheQualityAndALowerRollStillCountsAsCommon) {
  // The copy is mutable, so the edits below stay out of the shared defaults.
  auto tables = std::make_shared<RewardProbabilities>(*DefaultTables());
  // Attempts 2 to 4 of a Rare chest may roll Common; Common has no matrix for attempt 1.
  for (int attempt = 2; attempt <= 4; ++attempt)
    tables->QualityUpgradeMatrices[Q::Rare].AttemptMatrices[attempt].Probabilities = {{Q::Common, 1.0f}};
  tables->QualityUpgradeMatrices[Q::Common].AttemptMatrices.Erase(1);

  ScriptedRewardRandom random;
  random.values = {0.0f, 0.0f, 0.0f, 0.0f};
  // The count goes from 3 to 7 over four commons. Attempts 2 to 4 draw once each and the content
  // once, which makes the four recorded ranges.
  Rolled fromCommon = Roll(tables, 3, random);
  EXPECT_EQ(fromCommon.results, (std::array<Q, 4>{Q::Common, Q::Common, Q::Common, Q::Common}));
  EXPECT_EQ(fromCommon.count, 7) << "the attempt without a matrix counts as common";
  EXPECT_EQ(random.floatRanges.size(), 4u) << "attempt 1 draws nothing";

  ScriptedRewardRandom rare;
  // The first 0.5 keeps Rare and is not counted. Attempts 2 to 4 each roll Common: the quality
  // does not drop, yet each one adds to the count, giving 3.
  rare.values = {0.5f, 0.5f, 0.5f, 0.5f, 0.0f};
  Rolled fromRare = Roll(tables, 0, rare, Q::Rare);
  EXPECT_EQ(fromRare.results, (std::array<Q, 4>{Q::Rare, Q::Rare, Q::Rare, Q::Rare}));
  EXPECT_EQ(fromRare.count, 3);
}

TEST(RewardTest, ContentDrawWalksTheStoredOrderWithEqualityAndIncludesBothAmountEnds) {
  struct Case {
    const char* what;
    RewardContentProbabilities table;
    float drawn;
    T type;
    float total;
  };
  // The running sums are 0.4, 0.7, 0.9 and 1.0, so 0.4 still belongs to SoftCurrency, 0.41 to
  // Sticker and 0.95 to HardCurrency.
  const RewardContentProbabilities weighted{{{T::SoftCurrency, {30, 60, 0.4f}},
                                             {T::Sticker, {1, 3, 0.3f}},
                                             {T::ReviveToken, {1, 2, 0.2f}},
                                             {T::HardCurrency, {1, 5, 0.1f}}}};
  // The first half belongs to HardCurrency, so a draw of 0.2 would give SoftCurrency if the walk
  // ran the other way.
  const RewardContentProbabilities hardFirst{{{T::HardCurrency, {1, 5, 0.5f}}, {T::SoftCurrency, {30, 60, 0.5f}}}};
  const RewardContentProbabilities zeros{{{T::Sticker, {1, 3, 0}}, {T::SoftCurrency, {30, 60, 0}}}};
  const Case cases[] = {
      {"a draw equal to the first weight gives the first type", weighted, 0.4f, T::SoftCurrency, 1.0f},
      {"just past it gives the second", weighted, 0.41f, T::Sticker, 1.0f},
      {"a draw in the last weight gives the last", weighted, 0.95f, T::HardCurrency, 1.0f},
      {"a table listing HardCurrency first walks it first", hardFirst, 0.2f, T::HardCurrency, 1.0f},
      {"all weights 0: the draw is 0 and the first entry is chosen", zeros, 0.0f, T::Sticker, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto tables = std::make_shared<RewardProbabilities>(*DefaultTables());
    tables->ContentMatrices[Q::Common] = c.table;
    ScriptedRewardRandom random;
    // Four draws of 0 keep the quality at Common, so the fifth draw is made against the table
    // replaced above.
    random.values = {0.0f, 0.0f, 0.0f, 0.0f, c.drawn};
    Rolled rolled = Roll(tables, 0, random);
    EXPECT_EQ(rolled.content.ContentType, c.type);
    ASSERT_EQ(random.floatRanges.size(), 5u);
    // The upper end of the content draw is the sum of the weights, not a fixed 1; it is 0 for the
    // table of zeros. The tolerance covers float rounding in that sum.
    EXPECT_NEAR(random.floatRanges.back().second, c.total, 1e-6);
    // Find gives a pointer that is dereferenced at once, so the expected type of each case must be
    // in its table.
    const RewardContentEntry& entry = *c.table.RewardContentEntries.Find(c.type);
    // The integer range excludes its upper end: 30 to 60 coins has to be asked for as 30 and 61.
    EXPECT_EQ(random.intRanges.back(), std::make_pair(entry.Min, entry.Max + 1)) << "Max is included";
  }
}

TEST(RewardTest, AMissingContentTableEndsTheRoll) {
  auto tables = std::make_shared<RewardProbabilities>(*DefaultTables());
  // The four draws of 0 keep Common, the quality whose content table is gone, so the roll throws
  // instead of returning a chest without content.
  tables->ContentMatrices.Erase(Q::Common);
  ScriptedRewardRandom random;
  random.values = {0.0f, 0.0f, 0.0f, 0.0f};
  EXPECT_THROW(Roll(tables, 0, random), std::out_of_range);
}

TEST(RewardProbabilitiesSOTest, TheJsonOfTheDefaultTablesReadsBackInOrderAndIsTheTitleData) {
  RewardProbabilitiesSO asset;
  const RewardProbabilities defaults{asset.QualityUpgradeMatrices, asset.ContentMatrices};
  const auto read = platform::FromJsonText<RewardProbabilities>(asset.ToJson());
  EXPECT_EQ(read, defaults);
  // The order is read out by iterating, because the walk over entries depends on it and a
  // reordered table would give other results for the same draw.
  std::vector<Q> order;
  for (const auto& [quality, matrix] : read.QualityUpgradeMatrices) order.push_back(quality);
  EXPECT_EQ(order, (std::vector<Q>{Q::Common, Q::Rare, Q::Epic, Q::Mythic, Q::Legendary}));
  std::vector<T> types;
  for (const auto& [type, entry] : read.ContentMatrices.Find(Q::Epic)->RewardContentEntries) types.push_back(type);
  EXPECT_EQ(types, (std::vector<T>{T::SoftCurrency, T::Sticker, T::ReviveToken, T::HardCurrency}));
  // Position 1 means the text follows directly after the opening brace, so this also fixes the key
  // order and the way the numbers are written.
  EXPECT_EQ(asset.ToJson().find("\"QualityUpgradeMatrices\":{\"Common\":{\"AttemptMatrices\":{\"1\":{\"Probabilities\":"
                                "{\"Common\":0.9,\"Rare\":0.099,\"Epic\":0.001,\"Mythic\":0.0,\"Legendary\":0.0}}"),
            1u);

  // The tables in the data file must equal the defaults in code, so a change to either has to be
  // made in both.
  std::ifstream file(VANTREL_DATA_DIR "/title-data.json");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(platform::FromJson<RewardProbabilities>(platform::ParseJson(text.str())["rewardProbabilities"]), defaults);
}

TEST(RewardProbabilitiesSOTest, ForcedSoftCurrencyGivesCoinsInTheFinalQualitysRange) {
  RewardProbabilitiesSO asset;
  asset.ForceSoftCurrencyProbabilityTo100();
  auto tables = std::make_shared<const RewardProbabilities>(
      RewardProbabilities{asset.QualityUpgradeMatrices, asset.ContentMatrices});
  struct Case {
    float contentDraw;
    Q start;
    int min;
  };
  // Draws at both ends, 0 and 1, must give SoftCurrency, which leaves no room for another type.
  // The scripted integer draw returns its minimum, so the amount is the low end of the range: 30
  // for Common, 300 for Legendary.
  for (const Case& c : {Case{0.0f, Q::Common, 30}, Case{1.0f, Q::Common, 30}, Case{1.0f, Q::Legendary, 300}}) {
    ScriptedRewardRandom random;
    // Draws of 0 keep the quality: the first entry of each row has chance 0 or is Common.
    random.values = {0.0f, 0.0f, 0.0f, 0.0f, c.contentDraw};
    Rolled rolled = Roll(tables, 0, random, c.start);
    EXPECT_EQ(rolled.content, (RewardContent{T::SoftCurrency, c.min}));
  }
}

}  // namespace
