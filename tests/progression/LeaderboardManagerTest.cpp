#include <gtest/gtest.h>

#include <memory>

#include "online/UserDataManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "progression/LeaderboardManager.h"

namespace {

// Answers reads with nothing and each write as the test says; keeps what it was last given.
class ScriptedLeaderboardStore : public ILeaderboardDataProvider {
 public:
  bool writesSucceed = true;
  int writes = 0;

  platform::Task<std::optional<MockLeaderboardEntries>> GetMockLeaderboardEntriesAsync() override {
    co_return std::nullopt;
  }
  platform::Task<std::optional<PlayerLeaderboardEntries>> GetPlayerLeaderboardEntriesAsync() override {
    co_return std::nullopt;
  }
  platform::Task<bool> SetPlayerLeaderboardEntriesAsync(PlayerLeaderboardEntries) override {
    ++writes;
    co_return writesSucceed;
  }
};

PlayerLeaderboardEntry EntryWithScore(int score) {
  PlayerLeaderboardEntry entry;
  entry.Entry.Score = score;
  return entry;
}

int ScoreOf(const std::string& key) {
  const auto* held = LeaderboardManager::Instance().PlayerEntries().LeaderboardEntriesMap.Find(key);
  return held ? held->Entry.Score : -1;
}

TEST(LeaderboardManagerTest, KeepsTheBestScorePerDuoAndAFailedWriteKeepsTheEarlierBest) {
  platform::testing::DeviceFixture f;
  auto store = std::make_shared<ScriptedLeaderboardStore>();
  auto& leaderboard = LeaderboardManager::Instance();
  auto initialized = leaderboard.Initialize(store);
  f.Frame();
  ASSERT_TRUE(initialized.IsCompleted());

  leaderboard.TryAddEntry("ABC234", EntryWithScore(500));
  leaderboard.TryAddEntry("ABC234", EntryWithScore(300));
  f.Frame();
  EXPECT_EQ(ScoreOf("ABC234"), 500);
  EXPECT_EQ(store->writes, 1);

  store->writesSucceed = false;
  leaderboard.TryAddEntry("ABC234", EntryWithScore(900));
  leaderboard.TryAddEntry("XYZ789", EntryWithScore(100));
  f.Frame();
  EXPECT_EQ(ScoreOf("ABC234"), 500);
  EXPECT_EQ(ScoreOf("XYZ789"), -1);
  EXPECT_EQ(f.device.GetLog().Count(platform::LogType::Error), 2);
}

// The player record's owner builds the entry of a finished run; the leaderboard takes it under the mate's code.
TEST(LeaderboardManagerTest, TakesTheEntryOfAFinishedRunUnderTheMatesCode) {
  platform::testing::DeviceFixture f;
  auto store = std::make_shared<ScriptedLeaderboardStore>();
  auto initialized = LeaderboardManager::Instance().Initialize(store);
  f.Frame();
  ASSERT_TRUE(initialized.IsCompleted());
  PairedWithData pairing;
  pairing.mateShortId = "ABC234";
  UserDataManager::userData->pairedWith = pairing;

  UserDataManager::OnNewScore(700, true);
  f.Frame();

  EXPECT_EQ(ScoreOf("ABC234"), 700);
  EXPECT_EQ(store->writes, 1);
}

}  // namespace
