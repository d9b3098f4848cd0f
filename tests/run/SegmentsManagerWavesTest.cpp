#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "RoadDuoSupport.h"
#include "platform/engine/Logger.h"

namespace road::testing {
namespace {

using platform::LogType;

std::shared_ptr<const SegmentObjective> AddObjective(TestRoad& test, const std::string& name, ObjectiveTypeEnum type,
                                                     int required, int startBlock = 1, std::string prefab = "R") {
  auto objective = std::make_shared<SegmentObjective>();
  objective->name = name;
  objective->_objectiveType = type;
  objective->_enemyPrefabName = std::move(prefab);
  objective->_requiredAmount = required;
  objective->_blockIndexToStartSpawnEnemies = startBlock;
  objective->_blockIndexToForcePinataToLeave = 1;
  test.road.objectives.push_back(objective);
  return objective;
}

// What the driver's road raised, in order: "leave", "shake", "start <objective>", "stop".
struct WaveJournal {
  std::vector<std::string> events;
  std::vector<PlayerColor> colors;
  std::vector<int> startBlocks;
  int starts = 0;
  int stops = 0;

  void Listen(RoadDuo& duo, int device) {
    duo.On(device, [&] {
      auto road = duo.Segments(device);
      road->OnPinataMustLeaveEvent.Subscribe([this] { events.emplace_back("leave"); });
      road->OnPlayerEnterSegment.Subscribe(
          [this](ScreenShakesManager::ScreenShakesTypesEnum) { events.emplace_back("shake"); });
      road->OnStartSpawnEnemiesEvent.Subscribe([this, road](const SegmentObjective& objective, PlayerColor color) {
        events.push_back("start " + objective.name);
        colors.push_back(color);
        startBlocks.push_back(road->Model()->blockIndexThePlayerIsIn);
        ++starts;
      });
      road->OnStopSpawningEnemiesEvent.Subscribe([this] {
        events.emplace_back("stop");
        ++stops;
      });
    });
  }
};

void Kill(RoadDuo& duo, int shooter, int count) {
  duo.On(shooter, [&] {
    for (int i = 0; i < count; ++i) duo.Segments(shooter)->OnEnemyKilled();
  });
}

TEST(SegmentsManagerWavesTest, EnteringASegmentSendsThePinataAwayShakesThenStartsItsWave) {
  RoadDuo duo([] {
    TestRoad test;
    auto a = test.Block("A");
    auto segment = TestRoad::Segment("K", {a}, true, AddObjective(test, "Kill", ObjectiveTypeEnum::Kill, 3));
    segment->_shakeOnSpawn = ScreenShakesManager::ScreenShakesTypesEnum::MidEarthquake;
    test.Loop("L", {segment});
    return test.road;
  });
  WaveJournal driver;
  WaveJournal shooter;
  driver.Listen(duo, 0);
  shooter.Listen(duo, 1);
  duo.Start();
  duo.SetSpeed(60);
  duo.harness.StepUntil([&] { return driver.starts > 0; }, 5, "the first wave");
  EXPECT_EQ(driver.events, (std::vector<std::string>{"leave", "shake", "start Kill"}));
  EXPECT_EQ(driver.colors, std::vector<PlayerColor>{duo.Players(0).GetShooterColor()});
  EXPECT_EQ(duo.Model(0).lastEnemiesColor, duo.Players(0).GetShooterColor());
  EXPECT_EQ(duo.Model(0).beforeLastEnemiesColor, PlayerColor::Undefined);
  duo.harness.StepFor(0.5);
  EXPECT_TRUE(shooter.events.empty());
}

// A kill segment's blocks repeat and the block index keeps counting past them: the wave starts at its
// block once, and a start block past the blocks the car crosses never starts it.
TEST(SegmentsManagerWavesTest, AWaveStartsOnceAtItsBlock) {
  RoadDuo duo([] {
    TestRoad test;
    auto a = test.Block("A");
    auto b = test.Block("B");
    test.Loop("L", {TestRoad::Segment("K", {a, b}, true, AddObjective(test, "Kill", ObjectiveTypeEnum::Kill, 0, 3))});
    return test.road;
  });
  WaveJournal driver;
  driver.Listen(duo, 0);
  duo.Start();
  duo.SetSpeed(120);
  duo.harness.StepUntil([&] { return duo.Model(0).blockIndexThePlayerIsIn >= 8; }, 10, "eight blocks on");
  EXPECT_EQ(driver.startBlocks, std::vector<int>{2});
  EXPECT_EQ(driver.stops, 0);
}

TEST(SegmentsManagerWavesTest, AnObjectiveWithoutEnemyTemplateStartsNoWave) {
  RoadDuo duo([] {
    TestRoad test;
    auto a = test.Block("A");
    test.Loop("L",
              {TestRoad::Segment("K", {a}, true, AddObjective(test, "Empty", ObjectiveTypeEnum::Kill, 1, 1, " "))});
    return test.road;
  });
  WaveJournal driver;
  driver.Listen(duo, 0);
  duo.Start();
  duo.SetSpeed(60);
  duo.harness.StepUntil([&] { return duo.Segments(0)->CurrentSegmentName().has_value(); }, 5, "the first entry");
  EXPECT_EQ(driver.starts, 0);
  EXPECT_TRUE(duo.Log(0).Contains(
      LogType::Error, "SegmentsManager::StartSpawnEnemiesIfNeeded : Objective Empty has no enemyprefab name defined"));
}

constexpr auto K = ObjectiveTypeEnum::Kill;
constexpr auto P = ObjectiveTypeEnum::Pinata;

// Waves of the loop's kinds in turn, the shooter killing in each kill wave until it ends. 'S' is the first wave's
// colour (the shooter's), 'O' its opposite.
struct ColorCase {
  const char* name;
  float twice;
  float thrice;
  float draw;
  std::vector<ObjectiveTypeEnum> waves;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const ColorCase& c) {
  return out << c.name;
}

class WaveColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(WaveColorTest, EachWaveTakesItsColourFromThePreviousTwo) {
  const auto& c = GetParam();
  RoadDuo duo([&c] {
    TestRoad test;
    auto a = test.Block("A");
    auto kill = AddObjective(test, "Kill", ObjectiveTypeEnum::Kill, 1);
    auto pinata = AddObjective(test, "Pinata", ObjectiveTypeEnum::Pinata, 1);
    std::vector<std::shared_ptr<AbstractSegmentConfig>> slots;
    for (std::size_t i = 0; i < c.waves.size(); ++i) {
      const bool isKill = c.waves[i] == ObjectiveTypeEnum::Kill;
      slots.push_back(TestRoad::Segment("W" + std::to_string(i), {a}, true, isKill ? kill : pinata));
    }
    test.Loop("L", slots, LoopSpawnModifier::Forced);
    test.road.percentChanceOfTwiceSameColor = c.twice;
    test.road.percentChanceOfThriceSameColor = c.thrice;
    return test.road;
  });
  duo.SetDraws(c.draw, 0);
  WaveJournal driver;
  driver.Listen(duo, 0);
  duo.Start();
  duo.SetSpeed(120);
  const auto waves = static_cast<int>(c.waves.size());
  // The shooter kills until the driver has stopped every kill wave started so far.
  duo.harness.StepUntil(
      [&] {
        const auto started = static_cast<std::size_t>(driver.starts);
        const auto kills = std::count(c.waves.begin(), c.waves.begin() + static_cast<std::ptrdiff_t>(started), K);
        if (driver.stops < kills) Kill(duo, 1, 1);
        return driver.starts >= waves;
      },
      30, "every wave");
  const PlayerColor shooter = duo.Players(0).GetShooterColor();
  ASSERT_NE(shooter, PlayerColor::Undefined);
  std::string colors;
  for (int i = 0; i < waves; ++i) colors += driver.colors[static_cast<std::size_t>(i)] == shooter ? 'S' : 'O';
  EXPECT_EQ(colors, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, WaveColorTest,
    ::testing::Values(ColorCase{"never repeat", 0, 0, 0.5f, {K, K, K, K}, "SOSO"},
                      ColorCase{"always repeat", 1, 1, 0.5f, {K, K, K, K}, "SSSS"},
                      ColorCase{"a draw of exactly 1 never repeats", 1, 1, 1, {K, K, K}, "SOS"},
                      ColorCase{"twice but not thrice", 1, 0, 0.5f, {K, K, K, K, K}, "SSOOS"},
                      ColorCase{"a draw below the chance repeats", 0.6f, 0.6f, 0.59f, {K, K}, "SS"},
                      ColorCase{"a draw at the chance turns", 0.6f, 0.6f, 0.6f, {K, K}, "SO"},
                      // The pinata takes the shooter's colour and leaves the colour before it: the next
                      // kill wave sees the same colour twice and repeats it.
                      ColorCase{"a pinata keeps the colour before it", 0, 1, 0.5f, {K, K, P, K}, "SOSS"}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (auto& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// A road of kill segments needing 2 kills, each followed by one needing 3.
RoadConfiguration KillRoad(int firstRequired = 2, int secondRequired = 3) {
  TestRoad test;
  auto a = test.Block("A");
  test.Loop("L",
            {TestRoad::Segment("K2", {a}, true, AddObjective(test, "Two", ObjectiveTypeEnum::Kill, firstRequired)),
             TestRoad::Segment("K3", {a}, true, AddObjective(test, "Three", ObjectiveTypeEnum::Kill, secondRequired))},
            LoopSpawnModifier::Forced);
  return test.road;
}

std::vector<std::string> Queue(RoadDuo& duo, int device) {
  return QueuedSegmentNames(duo.Model(device).spawnedSegmentsIdentifiers);
}

// Starts the road, fast, until the driver's first wave, and until its segment entry has reached the shooter,
// after whom the wave's enemies come.
void StartToTheFirstWave(RoadDuo& duo, WaveJournal& driver) {
  driver.Listen(duo, 0);
  duo.Start();
  duo.SetSpeed(60);
  duo.harness.StepUntil([&] { return driver.starts == 1; }, 5, "the first wave");
  duo.harness.StepFor(0.2);
}

TEST(SegmentsManagerWavesTest, KillsPastTheRequiredAmountInOneUpdateCompleteTheObjectiveOnce) {
  RoadDuo duo([] { return KillRoad(); });
  WaveJournal driver;
  StartToTheFirstWave(duo, driver);
  Kill(duo, 1, 1);
  duo.harness.StepFor(0.2);
  EXPECT_EQ(driver.stops, 0);
  EXPECT_EQ(Queue(duo, 0), (std::vector<std::string>{"K2"}));
  Kill(duo, 1, 3);
  duo.harness.StepFor(0.2);
  EXPECT_EQ(driver.stops, 1);
  EXPECT_EQ(Queue(duo, 0), (std::vector<std::string>{"K2", "K3"}));
  EXPECT_TRUE(duo.Log(0).Contains(LogType::Log, "Kill objective complete"));
  // The road moves on to the next segment.
  duo.harness.StepUntil([&] { return duo.Segments(0)->CurrentSegmentName() == "K3"; }, 10, "the next segment");
  EXPECT_EQ(driver.starts, 2);
  EXPECT_EQ(driver.stops, 1);
}

TEST(SegmentsManagerWavesTest, ARequiredAmountOfZeroNeverCompletes) {
  RoadDuo duo([] { return KillRoad(0); });
  WaveJournal driver;
  StartToTheFirstWave(duo, driver);
  Kill(duo, 1, 5);
  duo.harness.StepFor(1);
  EXPECT_EQ(driver.stops, 0);
  EXPECT_EQ(Queue(duo, 0), (std::vector<std::string>{"K2"}));
}

// The shooter's last kill is still on its way when both devices switch: the old driver gets it as the
// shooter, and the new driver already held it, so only the new driver's own test can end the segment.
TEST(SegmentsManagerWavesTest, AKillInFlightDuringASwitchCompletesOnTheNewDriver) {
  RoadDuo duo([] { return KillRoad(); });
  WaveJournal first;
  WaveJournal second;
  first.Listen(duo, 0);
  second.Listen(duo, 1);
  duo.Start();
  duo.SetSpeed(60);
  duo.harness.StepUntil([&] { return first.starts == 1; }, 5, "the first wave");
  duo.harness.StepFor(0.2);
  Kill(duo, 1, 1);
  duo.harness.StepFor(0.2);
  for (int device = 0; device < 2; ++device) duo.On(device, [&] { duo.Segments(device)->Pause(true); });
  duo.SetRoles(1);
  Kill(duo, 1, 1);
  for (int device = 0; device < 2; ++device) {
    duo.On(device, [&] {
      duo.Segments(device)->OnSwitch(false);
      duo.Segments(device)->Pause(false);
    });
  }
  duo.harness.StepFor(0.2);
  EXPECT_EQ(first.stops, 0);
  EXPECT_EQ(second.stops, 1);
  EXPECT_EQ(Queue(duo, 1), (std::vector<std::string>{"K2", "K3"}));
  // The segment completed on one device stays completed on the other after a switch back.
  duo.Switch();
  Kill(duo, 1, 1);
  duo.harness.StepFor(0.2);
  EXPECT_EQ(first.stops + second.stops, 1);
  EXPECT_EQ(Queue(duo, 0), (std::vector<std::string>{"K2", "K3"}));
}

// A kill made as the car enters the next segment, before the shooter has heard of it, belongs to the
// segment left: it neither completes the next one nor counts in it.
TEST(SegmentsManagerWavesTest, AKillCrossingASegmentEntryDoesNotCountInTheNextSegment) {
  RoadDuo duo([] { return KillRoad(2, 3); });
  WaveJournal driver;
  StartToTheFirstWave(duo, driver);
  Kill(duo, 1, 2);
  duo.harness.StepUntil([&] { return duo.Segments(0)->CurrentSegmentName() == "K3"; }, 10, "the next segment");
  Kill(duo, 1, 1);
  duo.harness.StepFor(0.3);
  EXPECT_EQ(driver.stops, 1);
  Kill(duo, 1, 2);
  duo.harness.StepFor(0.3);
  EXPECT_EQ(driver.stops, 1);
  Kill(duo, 1, 1);
  duo.harness.StepFor(0.3);
  EXPECT_EQ(driver.stops, 2);
}

}  // namespace
}  // namespace road::testing
