/*
 * Drives the MissionManager singleton through a scripted in-memory data provider, then compares
 * what the manager holds with what reached the store. A test may seed the stored record first;
 * Start makes the manager read it, EndRun reports a run's totals, and LevelUpPlayer claims the
 * next level. Tasks finish when a device frame is stepped, so a task has to go through Await
 * before its results are read. The expected amounts follow from the JSON tables below, so a change
 * to those tables changes the numbers in the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/json/Json.h"
#include "progression/MissionManager.h"

namespace {

// Level 1: 500 coins (progressive), a 1000 score in one run (one-shot), 20 robots. Level 2: two robot
// missions and a boss. Level 3 is the last.
constexpr const char* LEVELS = R"({
  "levels": [
    {"levelNumber": 1, "uniqueMissionIds": ["coins", "score", "robots"]},
    {"levelNumber": 2, "uniqueMissionIds": ["robots_a", "robots_b", "boss"]},
    {"levelNumber": 3, "uniqueMissionIds": ["coins", "robots", "boss"]}],
  "missions": [
    {"uniqueMissionId": "coins", "objective": {"requiredAmount": 500, "objectiveType": "EarnCoin"}},
    {"uniqueMissionId": "score", "objective": {"requiredAmount": 1000, "objectiveType": "EarnScore", "isOneShot": true}},
    {"uniqueMissionId": "robots", "objective": {"requiredAmount": 20, "objectiveType": "KillRobot"}},
    {"uniqueMissionId": "robots_a", "objective": {"requiredAmount": 10, "objectiveType": "KillRobot"}},
    {"uniqueMissionId": "robots_b", "objective": {"requiredAmount": 10, "objectiveType": "KillRobot"}},
    {"uniqueMissionId": "boss", "objective": {"requiredAmount": 1, "objectiveType": "KillBoss"}}]})";

// Holds the player's record as the backend would; reads and writes fail when the test says.
class ScriptedMissionStore : public IMissionDataProvider {
 public:
  // An empty value stands for a player with no record yet, which is a successful read and not the
  // same as readFails.
  std::optional<PlayerProgression> stored;
  bool readFails = false;
  bool writesSucceed = true;
  // Counts attempts, refused ones included, because it is raised before writesSucceed is looked
  // at.
  int writes = 0;

  platform::Task<std::optional<LevelsConfiguration>> GetLevelsConfigurationAsync() override {
    co_return platform::FromJsonText<LevelsConfiguration>(LEVELS);
  }
  platform::Task<std::optional<PlayerProgression>> GetPlayerLevelProgressionAsync() override {
    // The body is a coroutine, so this exception is passed to the task's promise and reaches the
    // manager through the task.
    if (readFails) throw std::runtime_error("read refused");
    co_return stored;
  }
  platform::Task<bool> SetPlayerLevelProgressionAsync(PlayerProgression progression) override {
    ++writes;
    // A refused save leaves the earlier record in place and reports false without throwing, so a
    // test can tell the stored state from the manager's own copy.
    if (writesSucceed) stored = std::move(progression);
    co_return writesSucceed;
  }
};

// Mission entries are written as id, completed flag and progress, so {"coins", false, 300} is an
// open coins mission with 300 gathered.
PlayerProgression Progression(int level, std::vector<PlayerMissionProgression> missions) {
  return PlayerProgression{level, std::move(missions)};
}

// The device is declared first, so it exists before the manager is looked up and outlives the
// fixture's other members.
struct MissionFixture {
  platform::testing::DeviceFixture f;
  std::shared_ptr<ScriptedMissionStore> store = std::make_shared<ScriptedMissionStore>();
  MissionManager& missions = MissionManager::Instance();

  // The manager gets the same shared store that the test keeps, so flags changed after Start still
  // affect later reads and writes.
  void Start() { Await(missions.Initialize(store)); }
  // One frame must be enough to finish the task. The assertion ends only this helper when it
  // fails; the calling test goes on.
  void Await(platform::Task<void> task) {
    f.Frame();
    ASSERT_TRUE(task.IsCompleted());
  }
  // All four totals must be set before the update, which turns them into mission progress and
  // saves. Passing 0 for a type adds nothing to its missions.
  void EndRun(int score, int coins, int robots, int bosses) {
    missions.SetActiveObjectiveScore(score);
    missions.SetActiveObjectiveCoin(coins);
    missions.SetActiveObjectiveKillRobot(robots);
    missions.SetActiveObjectiveKillBoss(bosses);
    Await(missions.UpdatePlayerMissionProgress());
  }
  // Needs a record in the store, since the optional is dereferenced without a check; a bad index
  // throws from at.
  const PlayerMissionProgression& Stored(std::size_t index) { return store->stored->MissionProgressions.at(index); }
};

// With nothing stored, the manager builds level 1 from the configuration and keeps the order of
// uniqueMissionIds, which is why index 1 is the score mission.
TEST(MissionManagerTest, ANewPlayerStartsAtLevelOneWithItsMissionsAtZero) {
  MissionFixture m;
  m.Start();
  const auto& progression = m.missions.GetPlayerProgression();
  ASSERT_TRUE(progression);
  EXPECT_EQ(progression->CurrentLevel, 1);
  ASSERT_EQ(progression->MissionProgressions.size(), 3u);
  EXPECT_EQ(progression->MissionProgressions[1].UniqueMissionId, "score");
  for (const auto& mission : progression->MissionProgressions) {
    EXPECT_FALSE(mission.MissionCompleted);
    EXPECT_EQ(mission.ObjectiveProgress, 0);
  }
  EXPECT_EQ(m.store->writes, 0) << "nothing is written until a run ends";
}

// A stored level without missions gets that level's; stored progress that reaches its amount completes.
TEST(MissionManagerTest, AStoredRecordIsCompletedAndFilledAtStart) {
  MissionFixture m;
  m.store->stored = Progression(2, {});
  m.Start();
  EXPECT_EQ(m.missions.GetPlayerProgression()->MissionProgressions.at(2).UniqueMissionId, "boss");

  MissionFixture again;
  // 600 coins are stored against a required 500. Loading alone sets the completed flag and cuts
  // the progress to 500; no run is needed.
  again.store->stored = Progression(1, {{"coins", false, 600}, {"score", false, 0}, {"robots", false, 0}});
  again.Start();
  const auto& coins = again.missions.GetPlayerProgression()->MissionProgressions[0];
  EXPECT_TRUE(coins.MissionCompleted);
  EXPECT_EQ(coins.ObjectiveProgress, 500);
}

// What a run stores: progressive missions add up, a one-shot one counts only a run that reaches it, and of
// two missions sharing a type only the first takes the run's amount.
TEST(MissionManagerTest, MissionProgressIsStored) {
  struct Row {
    const char* what;
    PlayerProgression before;
    int score, coins, robots, bosses;
    std::vector<PlayerMissionProgression> after;
  };
  // The coin rows give 300 + 150 = 450, still open, and 300 + 250 = 550, cut to 500 and completed.
  // With 12 robots, robots_a goes from 2 to its limit of 10 and the surplus of 4 is dropped, not
  // handed to robots_b. Once robots_a is complete beforehand, 4 robots take robots_b from 3 to 7.
  const Row rows[] = {
      {"progressive below its amount adds up",
       Progression(1, {{"coins", false, 300}, {"score", false, 0}, {"robots", false, 5}}),
       0,
       150,
       4,
       0,
       {{"coins", false, 450}, {"score", false, 0}, {"robots", false, 9}}},
      {"progressive reaching its amount completes at it",
       Progression(1, {{"coins", false, 300}, {"score", false, 0}, {"robots", false, 0}}),
       0,
       250,
       0,
       0,
       {{"coins", true, 500}, {"score", false, 0}, {"robots", false, 0}}},
      {"one-shot short of its amount keeps nothing",
       Progression(1, {{"coins", false, 0}, {"score", false, 0}, {"robots", false, 0}}),
       900,
       0,
       0,
       0,
       {{"coins", false, 0}, {"score", false, 0}, {"robots", false, 0}}},
      {"one-shot reached in one run completes",
       Progression(1, {{"coins", false, 0}, {"score", false, 0}, {"robots", false, 0}}),
       1000,
       0,
       0,
       0,
       {{"coins", false, 0}, {"score", true, 1000}, {"robots", false, 0}}},
      {"a shared type feeds only the first uncompleted mission",
       Progression(2, {{"robots_a", false, 2}, {"robots_b", false, 0}, {"boss", false, 0}}),
       0,
       0,
       12,
       1,
       {{"robots_a", true, 10}, {"robots_b", false, 0}, {"boss", true, 1}}},
      {"a completed mission of the type passes the amount on",
       Progression(2, {{"robots_a", true, 10}, {"robots_b", false, 3}, {"boss", false, 0}}),
       0,
       0,
       4,
       0,
       {{"robots_a", true, 10}, {"robots_b", false, 7}, {"boss", false, 0}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A fixture per row starts the write count at zero and gives the row its own stored record.
    MissionFixture m;
    m.store->stored = row.before;
    m.Start();
    int updates = 0;
    // Subscribed after Start, so only notifications caused by the run are counted.
    m.missions.OnProgressionUpdated.Subscribe([&] { ++updates; });
    m.EndRun(row.score, row.coins, row.robots, row.bosses);
    // A run causes one save and one notification, even in the row where a score of 900 changes no
    // mission.
    EXPECT_EQ(m.store->writes, 1);
    EXPECT_EQ(updates, 1);
    for (std::size_t index = 0; index < row.after.size(); ++index) {
      SCOPED_TRACE(row.after[index].UniqueMissionId);
      EXPECT_EQ(m.Stored(index).UniqueMissionId, row.after[index].UniqueMissionId);
      EXPECT_EQ(m.Stored(index).MissionCompleted, row.after[index].MissionCompleted);
      EXPECT_EQ(m.Stored(index).ObjectiveProgress, row.after[index].ObjectiveProgress);
    }
  }
}

// A failed save keeps the run's progress in memory, and the next save writes it.
TEST(MissionManagerTest, AFailedSaveKeepsTheProgressForTheNextSave) {
  MissionFixture m;
  m.Start();
  m.store->writesSucceed = false;
  m.EndRun(0, 100, 0, 0);
  EXPECT_FALSE(m.store->stored);
  m.store->writesSucceed = true;
  m.EndRun(0, 50, 0, 0);
  // 100 from the refused save plus 50 from this run. Had the refused save been undone in memory,
  // 50 would be stored.
  EXPECT_EQ(m.Stored(0).ObjectiveProgress, 150);
}

// A failed read leaves no progression: a run's end and a claim store nothing over the backend's record,
// and the next lobby visit reads it again.
TEST(MissionManagerTest, AFailedProgressionReadSavesNothingAndIsReadAgain) {
  MissionFixture m;
  m.store->stored = Progression(2, {{"robots_a", false, 4}, {"robots_b", false, 0}, {"boss", false, 0}});
  m.store->readFails = true;
  // Start still finishes its task although the read throws, so the failure shows only as an absent
  // progression.
  m.Start();
  EXPECT_FALSE(m.missions.GetPlayerProgression());
  m.EndRun(0, 0, 5, 1);
  m.Await(m.missions.LevelUpPlayer());
  EXPECT_EQ(m.store->writes, 0);

  // The reload returns nothing to await, so a frame is stepped to let its read finish.
  m.missions.ReloadAbsentRecords();
  m.f.Frame();
  EXPECT_FALSE(m.missions.GetPlayerProgression()) << "still refused";

  m.store->readFails = false;
  int updates = 0;
  m.missions.OnProgressionUpdated.Subscribe([&] { ++updates; });
  m.missions.ReloadAbsentRecords();
  m.f.Frame();
  ASSERT_TRUE(m.missions.GetPlayerProgression());
  EXPECT_EQ(m.missions.GetPlayerProgression()->CurrentLevel, 2);
  EXPECT_EQ(updates, 1) << "the panel redraws";
  m.EndRun(0, 0, 5, 0);
  // 4 stored robots plus 5 from this run. The 5 robots of the earlier run, made while there was no
  // progression, are not carried over; otherwise this would be 14.
  EXPECT_EQ(m.Stored(0).ObjectiveProgress, 9) << "the stored record went on";
}

TEST(MissionManagerTest, ALevelUpNeedsEveryMissionAndRollsBackWhenItsSaveFails) {
  MissionFixture m;
  m.store->stored = Progression(1, {{"coins", true, 500}, {"score", true, 1000}, {"robots", false, 0}});
  m.Start();
  m.Await(m.missions.LevelUpPlayer());
  EXPECT_EQ(m.store->writes, 0) << "one mission incomplete";
  EXPECT_EQ(m.missions.GetPlayerProgression()->CurrentLevel, 1);

  // 20 robots complete the third mission, and this save must succeed so that only the level-up's
  // save fails next.
  m.EndRun(0, 0, 20, 0);
  m.store->writesSucceed = false;
  m.Await(m.missions.LevelUpPlayer());
  EXPECT_EQ(m.missions.GetPlayerProgression()->CurrentLevel, 1) << "rolled back";
  // Index 2 is robots on level 1 but boss on level 2, so a completed mission here shows that the
  // old mission list came back along with the level number.
  EXPECT_TRUE(m.missions.GetPlayerProgression()->MissionProgressions.at(2).MissionCompleted);

  m.store->writesSucceed = true;
  int updates = 0;
  m.missions.OnProgressionUpdated.Subscribe([&] { ++updates; });
  // Both claims are made before a frame is stepped, so they overlap.
  auto first = m.missions.LevelUpPlayer();
  auto second = m.missions.LevelUpPlayer();
  m.Await(std::move(first));
  m.Await(std::move(second));
  EXPECT_EQ(updates, 1) << "a second claim during the first does nothing";
  EXPECT_EQ(m.store->stored->CurrentLevel, 2);
  EXPECT_EQ(m.Stored(0).UniqueMissionId, "robots_a");
  EXPECT_FALSE(m.Stored(0).MissionCompleted);
}

// Past the last level there are no missions: runs change nothing and the card claims nothing more.
TEST(MissionManagerTest, LevellingUpFromTheLastLevelLeavesNoMissions) {
  MissionFixture m;
  m.store->stored = Progression(3, {{"coins", true, 500}, {"robots", true, 20}, {"boss", true, 1}});
  m.Start();
  m.Await(m.missions.LevelUpPlayer());
  EXPECT_TRUE(m.missions.PlayerIsMaxProgression());
  // Levelling up from 3 stores level 4, which the configuration does not have; being past the last
  // configured level is what marks the maximum.
  EXPECT_EQ(m.store->stored->CurrentLevel, 4);
  EXPECT_TRUE(m.store->stored->MissionProgressions.empty());

  m.EndRun(5000, 500, 50, 2);
  EXPECT_TRUE(m.f.device.GetLog().Contains(platform::LogType::Error, "Expected 3 missions, but found 0"));
  // An empty mission list must not pass for a level with every mission done, or this claim would
  // move the player on to level 5.
  m.Await(m.missions.LevelUpPlayer());
  EXPECT_EQ(m.store->stored->CurrentLevel, 4);
}

}  // namespace
