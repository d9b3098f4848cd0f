/*
 * Runs the road on two simulated devices and checks how it picks loops, segments and blocks, lays
 * them ahead of the player and shares the result. The driver writes queue, histories and
 * coordinates to a model that the other device reads. A test describes a small road, fixes the
 * random draws where a choice matters, starts the duo and steps frames. Expected values follow
 * from blocks 20 long and a first segment starting at 10, so changing either shifts most numbers
 * here.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RoadDuoSupport.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Logger.h"

namespace road::testing {
namespace {

using platform::LogType;

TEST(SegmentsManagerModelTest, TheRoadListensToTheCoordinateOfItsCurrentModelOnly) {
  platform::testing::DeviceFixture device;
  auto road = platform::SceneObject::Create("Road")->AddComponent<SegmentsManager>();
  auto first = std::make_shared<SegmentsManagerRealtimeModel>();
  auto second = std::make_shared<SegmentsManagerRealtimeModel>();
  std::vector<float> announced;
  road->OnPlayerPseudoCoordinateChangedEvent.Subscribe([&](float coordinate) { announced.push_back(coordinate); });
  // Binding the second model must drop the subscription to the first. If it were kept, the list
  // would read 1, 2 instead of just 2.
  road->BindModel(first, true);
  road->BindModel(second, true);
  first->playerPseudoCoordinate = 1.0f;
  second->playerPseudoCoordinate = 2.0f;
  EXPECT_EQ(announced, std::vector<float>{2});
}

TEST(SegmentsManagerTest, TheQueueStartsWithThePlaceholderAndTheFirstSegment) {
  RoadDuo duo;
  duo.Start();
  // Entries are separated by semicolons and their fields by bars; the third field is the segment's
  // name and the fourth the coordinate where it starts. The placeholder stands in the queue but
  // adds nothing to the loop history.
  EXPECT_EQ(duo.Model(0).spawnedSegmentsIdentifiers.Get(), "start_dummy|-1|start_dummy|0;Loop|0|S0|10");
  EXPECT_EQ(duo.Model(0).loopsHistory.Get(), "Loop");
  EXPECT_FLOAT_EQ(duo.Model(0).nextBlockCoordinates, 10);
}

TEST(SegmentsManagerTest, TheDriversFirstFrameLaysBlocksFromTheFirstSegmentStartUntilTheSpawnDistance) {
  RoadDuo duo;
  duo.Start();
  duo.harness.Step();
  // The blocks made in the first frame start, and join the road, on the next.
  duo.harness.Step();
  // Laying goes on until a block's rear edge reaches 100 or more: 90 is not enough, so a sixth
  // block goes down at 110.
  EXPECT_EQ(duo.RearEdges(0), (std::vector<float>{10, 30, 50, 70, 90, 110}));
  EXPECT_EQ(duo.startedBlocks[0], (std::vector<std::string>{"A", "B", "C", "A", "B", "C"}));
  // S0 holds A and B and S1 holds C, so S0 runs from 10 to 50 and S1 from 50 to 70. The last
  // entry, at 130, has no block yet: finishing a segment queues the next one at once. Five real
  // segments at two per loop take three loop choices.
  EXPECT_EQ(duo.Model(0).spawnedSegmentsIdentifiers.Get(),
            "start_dummy|-1|start_dummy|0;Loop|0|S0|10;Loop|1|S1|50;Loop|0|S0|70;Loop|1|S1|110;Loop|0|S0|130");
  EXPECT_EQ(duo.Model(0).loopsHistory.Get(), "Loop;Loop;Loop");
  // Six blocks were made but the history keeps the latest three, which happen to be A, B and C
  // again.
  EXPECT_EQ(duo.Model(0).blocksHistory.Get(), "A;B;C");
}

TEST(SegmentsManagerTest, TheFirstSegmentIsEnteredOnlyOnceTheCoordinatePassesItsStart) {
  RoadDuo duo;
  int leaves = 0;
  // Subscribed before Start so that an event raised too early would be counted as well.
  duo.On(0, [&] { duo.Segments(0)->OnPinataMustLeaveEvent.Subscribe([&] { ++leaves; }); });
  duo.Start();
  duo.SetSpeed(60);
  while (duo.Coordinate(0) <= 10) {
    EXPECT_EQ(leaves, 0) << duo.Coordinate(0);
    EXPECT_EQ(duo.Segments(0)->CurrentSegmentName(), std::nullopt);
    duo.harness.Step();
  }
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(duo.Segments(0)->CurrentSegmentName(), "S0");
  EXPECT_EQ(duo.Segments(0)->CurrentLoopName(), "Loop");
  // Entering the first segment takes the placeholder off the front of the queue, so the front
  // entry is the segment the player is in.
  EXPECT_EQ(QueuedSegmentNames(duo.Model(0).spawnedSegmentsIdentifiers).front(), "S0");
  EXPECT_EQ(duo.Model(0).blockIndexThePlayerIsIn, 0);
  // The next block begins one block length further on, at 10 + 20.
  EXPECT_FLOAT_EQ(duo.Model(0).nextBlockCoordinates, 30);
  EXPECT_EQ(duo.Segments(0)->CurrentBlockName(), "A(Clone)");
}

TEST(SegmentsManagerTest, EnteringASegmentWithAShakeRaisesItsKind) {
  using Shake = ScreenShakesManager::ScreenShakesTypesEnum;
  RoadDuo duo([] {
    TestRoad test;
    auto a = test.Block("A");
    auto shaking = TestRoad::Segment("S0", {a, a});
    shaking->_shakeOnSpawn = Shake::MidEarthquake;
    test.Loop("L", {shaking, TestRoad::Segment("S1", {a})});
    return test.road;
  });
  std::vector<Shake> shakes;
  duo.On(0, [&] { duo.Segments(0)->OnPlayerEnterSegment.Subscribe([&](Shake shake) { shakes.push_back(shake); }); });
  duo.Start();
  duo.SetSpeed(60);
  // S0 covers 10 to 50 and S1 50 to 70, so at 60 both have been entered and S1, which has no shake
  // set, must have added nothing. The next S0 starts at 70, and passing 80 brings the second
  // shake.
  duo.harness.StepUntil([&] { return duo.Coordinate(0) > 60; }, 5, "the road passes S1's start");
  EXPECT_EQ(shakes, std::vector<Shake>{Shake::MidEarthquake});
  duo.harness.StepUntil([&] { return duo.Coordinate(0) > 80; }, 5, "the road passes the next S0's start");
  EXPECT_EQ(shakes, (std::vector<Shake>{Shake::MidEarthquake, Shake::MidEarthquake}));
}

TEST(SegmentsManagerTest, BothDevicesAnnounceTheRoadCoordinate) {
  RoadDuo duo;
  // Starts at -1, so a device that announced nothing cannot be mistaken for one that announced 0.
  float announced[2] = {-1, -1};
  for (int device = 0; device < 2; ++device) {
    duo.On(device, [&] {
      duo.Segments(device)->OnPlayerPseudoCoordinateChangedEvent.Subscribe(
          [&announced, device](float coordinate) { announced[device] = coordinate; });
    });
  }
  duo.Start();
  duo.SetSpeed(60);
  duo.harness.StepFrames(30);
  // The road is stopped and given time to replicate before comparing. While it moves, the second
  // device lags behind and the values could not be expected to match exactly.
  duo.SetSpeed(0);
  duo.harness.StepFor(0.3);
  EXPECT_GT(announced[0], 25);
  EXPECT_EQ(announced[0], duo.Coordinate(0));
  EXPECT_EQ(announced[1], announced[0]);
}

TEST(SegmentsManagerTest, APinataSegmentTellsThePinataToLeaveAtItsLeaveBlockAndAtTheNextEntry) {
  RoadDuo duo([] {
    TestRoad test;
    auto a = test.Block("A");
    auto b = test.Block("B");
    test.Loop("L", {TestRoad::Segment("P", {a, b}, true, test.Objective("Pinata", ObjectiveTypeEnum::Pinata, 2))});
    return test.road;
  });
  int leaves = 0;
  duo.On(0, [&] { duo.Segments(0)->OnPinataMustLeaveEvent.Subscribe([&] { ++leaves; }); });
  duo.Start();
  duo.SetSpeed(60);
  // P is entered at 10, and its block B at 30 is the leave block. The loop then repeats P at 50
  // with its B at 70, so the event comes at every edge here, alternating between the two causes.
  const std::vector<std::pair<float, int>> expected = {{10, 1}, {30, 2}, {50, 3}, {70, 4}};
  for (const auto& [edge, count] : expected) {
    const float passed = edge;
    duo.harness.StepUntil([&] { return duo.Coordinate(0) > passed; }, 5, "the road passes a block");
    EXPECT_EQ(leaves, count) << passed;
  }
}

// A table row prints as the rule it shows.
template <class Row>
requires requires(const Row& row) {
  row.rule;
}
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of the
// row types. The constraint keeps it away from types without a rule.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.rule;
}

struct LoopChoiceCase {
  const char* rule;
  std::vector<LoopSpawnModifier> modifiers;  // of L0, L1, ...
  // Runs parallel to modifiers and is read with the same index, so both lists need the same
  // length.
  std::vector<float> chances;
  // The draw as a fraction of S, the sum of the chances of the Random loops.
  float r;
  const char* chosen;
  bool fallbackError;
};

class LoopChoiceTest : public ::testing::TestWithParam<LoopChoiceCase> {};

TEST_P(LoopChoiceTest, TheNextLoopFollowsTheModifiersAndTheWeightedDraw) {
  const auto& row = GetParam();
  RoadDuo duo([&] {
    TestRoad test;
    auto a = test.Block("A");
    for (std::size_t i = 0; i < row.modifiers.size(); ++i) {
      const auto name = "L" + std::to_string(i);
      test.Loop(name, {TestRoad::Segment("S" + std::to_string(i), {a})}, row.modifiers[i], row.chances[i]);
    }
    return test.road;
  });
  // The draws are fixed before Start, so that no choice is made with other values.
  duo.SetDraws(row.r, 0);
  duo.Start();
  duo.harness.Step();
  const auto history = HistoryText::Split(duo.Model(0).loopsHistory);
  ASSERT_GE(history.size(), 2u);
  // The first loop is taken without a draw: L0 opens the road even though these rows mark it
  // Impossible. The choice under test is therefore the second entry.
  EXPECT_EQ(history[0], "L0");
  EXPECT_EQ(history[1], row.chosen);
  EXPECT_EQ(duo.Log(0).Contains(LogType::Error,
                                "SegmentsManager::GetNextLoopToSpawn : Did not find any random "
                                "suitable loop, selecting first one by default"),
            row.fallbackError);
}

using M = LoopSpawnModifier;
// With two Random loops of chance 1, S is 2. A draw of 0.49 gives 0.98, below the first total of
// 1, so L1 is taken; 0.5 gives exactly 1, which is not below it, so L2 is. With all chances 0 the
// product 0 is not below any total, and the fallback logs its error and returns the first loop,
// though it is Impossible.
INSTANTIATE_TEST_SUITE_P(
    Rules, LoopChoiceTest,
    ::testing::Values(
        LoopChoiceCase{"the first Forced loop wins over Random ones before it",
                       {M::Impossible, M::Random, M::Forced, M::Forced},
                       {1, 5, 1, 1},
                       0,
                       "L2",
                       false},
        LoopChoiceCase{"r x S below the first running total",
                       {M::Impossible, M::Random, M::Random},
                       {1, 1, 1},
                       0.49f,
                       "L1",
                       false},
        LoopChoiceCase{"r x S equal to a running total passes over it",
                       {M::Impossible, M::Random, M::Random},
                       {1, 1, 1},
                       0.5f,
                       "L2",
                       false},
        LoopChoiceCase{
            "all chances 0: the first loop", {M::Impossible, M::Random, M::Random}, {0, 0, 0}, 0, "L0", true},
        LoopChoiceCase{"no candidate: the first loop", {M::Impossible, M::Impossible}, {1, 1}, 0, "L0", true}));

struct SegmentChoiceCase {
  const char* rule;
  std::vector<std::string> choices;
  bool any;  // a SegmentConfigAny slot, else a plain SegmentConfig
  // Index of the choice where the search starts; it is the same for every choice made in the test.
  int draw;
  std::vector<std::string> segments;
  bool fallbackError;
};

class SegmentChoiceTest : public ::testing::TestWithParam<SegmentChoiceCase> {};

TEST_P(SegmentChoiceTest, ASlotYieldsItsSegment) {
  const auto& row = GetParam();
  RoadDuo duo([&] {
    TestRoad test;
    auto a = test.Block("A");
    std::vector<std::shared_ptr<SegmentConfig>> choices;
    for (const auto& name : row.choices) choices.push_back(TestRoad::Segment(name, {a}));
    // A plain slot holds just the first name, so rows without an Any slot use one choice.
    std::shared_ptr<AbstractSegmentConfig> slot = choices.front();
    if (row.any) slot = TestRoad::Any("Any", choices);
    test.Loop("L", {slot});
    return test.road;
  });
  duo.SetDraws(0, row.draw);
  duo.Start();
  duo.harness.Step();
  auto names = QueuedSegmentNames(duo.Model(0).spawnedSegmentsIdentifiers);
  // Drops the placeholder, which is not a result of the choice.
  names.erase(names.begin());
  EXPECT_EQ(names, row.segments);
  EXPECT_EQ(duo.Log(0).Contains(LogType::Error,
                                "SegmentsManager::GetNextSegmentToSpawn : Could not find any random suitable segment "
                                "config. Returning first as default"),
            row.fallbackError);
}

// Drawing 1 starts at S2. The next search starts there too, finds S2 equal to the segment before
// and moves on to S3, then S2 is allowed again; S1 is never reached. Each segment has one block,
// so six laid blocks plus the one queued ahead make seven names.
INSTANTIATE_TEST_SUITE_P(
    Rules, SegmentChoiceTest,
    ::testing::Values(
        SegmentChoiceCase{"from the draw, the first choice not named like the segment before",
                          {"S1", "S2", "S3"},
                          true,
                          1,
                          {"S2", "S3", "S2", "S3", "S2", "S3", "S2"},
                          false},
        SegmentChoiceCase{"a single choice repeats, with the error",
                          {"S1"},
                          true,
                          0,
                          {"S1", "S1", "S1", "S1", "S1", "S1", "S1"},
                          true},
        SegmentChoiceCase{
            "a plain segment repeats freely", {"S1"}, false, 0, {"S1", "S1", "S1", "S1", "S1", "S1", "S1"}, false}));

struct BlockChoiceCase {
  const char* rule;
  std::vector<std::string> blocks;
  bool sequential;
  // How many of the latest blocks a random choice avoids; a sequential segment goes by list order
  // whatever its value.
  int historySize;
  int draw;
  std::vector<std::string> created;
  bool fallbackError;
};

class BlockChoiceTest : public ::testing::TestWithParam<BlockChoiceCase> {};

TEST_P(BlockChoiceTest, ASegmentYieldsItsBlocks) {
  const auto& row = GetParam();
  RoadDuo duo([&] {
    TestRoad test;
    test.road.blockHistorySize = row.historySize;
    std::vector<std::shared_ptr<const BlockTemplate>> blocks;
    for (const auto& name : row.blocks) blocks.push_back(test.Block(name));
    test.Loop("L", {TestRoad::Segment("S", blocks, row.sequential)});
    return test.road;
  });
  duo.SetDraws(0, row.draw);
  duo.Start();
  // The second frame is needed because blocks made in the first one start, and are recorded, in
  // the next.
  duo.harness.StepFrames(2);
  EXPECT_EQ(duo.startedBlocks[0], row.created);
  EXPECT_EQ(duo.Log(0).Contains(LogType::Error,
                                "SegmentsManager::GetNextBlockToSpawn : Could not find any random "
                                "suitable block. Returning first as default"),
            row.fallbackError);
}

// In the last row the search starts at B, then takes A because B is in the history. With both in
// it, the fallback gives A twice, until the three remembered blocks are all A and B is free again.
// After B both are excluded once more, so A follows. In the four-block row A returns as the fifth
// block, once B, C and D fill the history.
INSTANTIATE_TEST_SUITE_P(
    Rules, BlockChoiceTest,
    ::testing::Values(
        BlockChoiceCase{
            "sequential: in list order", {"A", "B", "C"}, true, 3, 2, {"A", "B", "C", "A", "B", "C"}, false},
        BlockChoiceCase{"random: from the draw, the first not in the history",
                        {"A", "B", "C", "D"},
                        false,
                        3,
                        0,
                        {"A", "B", "C", "D", "A", "B"},
                        false},
        BlockChoiceCase{"a history of size 0 excludes nothing",
                        {"A", "B", "C"},
                        false,
                        0,
                        2,
                        {"C", "C", "C", "C", "C", "C"},
                        false},
        BlockChoiceCase{"every block in the history: the first, with the error",
                        {"A", "B"},
                        false,
                        3,
                        1,
                        {"B", "A", "A", "A", "B", "A"},
                        true}));

TEST(SegmentsManagerTest, AKillSegmentLaysItsBlocksAgainUntilItsObjectiveIsComplete) {
  RoadDuo duo([] {
    TestRoad test;
    auto a = test.Block("A");
    auto b = test.Block("B");
    // Nothing is killed in this test, so the objective stays open and the segment may not end.
    test.Loop("L", {TestRoad::Segment("K", {a, b}, true, test.Objective("Kill", ObjectiveTypeEnum::Kill))});
    return test.road;
  });
  duo.Start();
  duo.harness.StepFrames(2);
  EXPECT_EQ(duo.startedBlocks[0], (std::vector<std::string>{"A", "B", "A", "B", "A", "B"}));
  EXPECT_EQ(QueuedSegmentNames(duo.Model(0).spawnedSegmentsIdentifiers),
            (std::vector<std::string>{"start_dummy", "K"}));
  // Six blocks are three full rounds of A and B, so the index is back at 0. No other segment or
  // loop was queued meanwhile.
  EXPECT_EQ(duo.Model(0).beingSpawnedBlockIndex, 0);
  EXPECT_EQ(duo.Model(0).loopsHistory.Get(), "L");
}

TEST(SegmentsManagerTest, TheTutorialLoopRepeatsAndEverySegmentEndsAfterItsBlocks) {
  RoadDuo duo([] {
    TestRoad test;
    auto a = test.Block("A");
    auto d = test.Block("D");
    test.Loop("L", {TestRoad::Segment("S", {a})}, LoopSpawnModifier::Forced);
    // The segment is given a Kill objective on purpose: in normal play it would repeat its block
    // within one queue entry, as the kill test shows. Here each T ends after one block, giving
    // seven entries, and the log names the objective Tuto instead.
    test.Tutorial({TestRoad::Segment("T", {d}, true, test.Objective("Kill", ObjectiveTypeEnum::Kill))});
    return test.road;
  });
  duo.Start(0, true);
  duo.harness.StepFrames(2);
  EXPECT_EQ(duo.startedBlocks[0], (std::vector<std::string>{"D", "D", "D", "D", "D", "D"}));
  EXPECT_EQ(QueuedSegmentNames(duo.Model(0).spawnedSegmentsIdentifiers),
            (std::vector<std::string>{"start_dummy", "T", "T", "T", "T", "T", "T", "T"}));
  // Loops laid in the tutorial are not recorded, and the Forced loop L is passed over as well.
  EXPECT_EQ(duo.Model(0).loopsHistory.Get(), "");
  EXPECT_TRUE(duo.Log(0).Contains(LogType::Log,
                                  "New being spawned segment: T, with objective: Tuto will start at "
                                  "coordinates: 10"));
}

TEST(SegmentsManagerTest, OnlyTheShooterCountsKillsAndNotInTheTutorial) {
  RoadDuo duo;
  duo.Start();
  // Device 0 reports one kill and device 1 two, so a total of 2 rather than 3 shows which device
  // is counted.
  duo.On(0, [&] { duo.Segments(0)->OnEnemyKilled(); });
  duo.On(1, [&] {
    duo.Segments(1)->OnEnemyKilled();
    duo.Segments(1)->OnEnemyKilled();
  });
  duo.harness.StepFor(0.3);
  EXPECT_EQ(duo.Model(0).enemiesKilledOnCurrentObjective, 2);
  duo.On(1, [&] {
    duo.Segments(1)->StartGameplay(false, true);
    duo.Segments(1)->OnEnemyKilled();
  });
  // Read on the device that made the call, so no replication is needed: a wrongly counted kill
  // would show as 3 straight away.
  EXPECT_EQ(duo.Model(1).enemiesKilledOnCurrentObjective, 2);
}

// A template that comes back without a block is logged and skipped; the road tries again next frame
// instead of creating objects in a loop that cannot end.
TEST(SegmentsManagerTest, ATemplateWithoutBlockHandlerIsSkippedOncePerFrame) {
  RoadDuo duo([] {
    TestRoad test;
    auto bare = std::make_shared<BlockTemplate>();
    bare->name = "Bare";
    test.Loop("L", {TestRoad::Segment("S", {bare})});
    return test.road;
  });
  for (int device = 0; device < 2; ++device) {
    // The builder adds nothing to the object, which is what makes the template lack a
    // BlockHandler. It is registered on each device's own engine.
    duo.On(device,
           [] { platform::Device::Current().GetEngine().RegisterTemplate("Bare", [](platform::SceneObject&) {}); });
  }
  duo.Start();
  duo.harness.StepFrames(3);
  int skipped = 0;
  for (const auto& entry : duo.Log(0).Entries()) {
    if (entry.type == LogType::Error &&
        entry.message == "SegmentsManager::SpawnNextBlock: prefab Bare has no BlockHandler component")
      ++skipped;
  }
  // Three frames give three errors, one each; retrying within a frame would give more. The skipped
  // template still enters the block history.
  EXPECT_EQ(skipped, 3);
  EXPECT_EQ(duo.Model(0).blocksHistory.Get(), "Bare;Bare;Bare");
  EXPECT_TRUE(duo.Blocks(0).empty());
}

// The clean-up right after a frame that made blocks also takes those not yet handed to the road.
TEST(SegmentsManagerTest, TheResetDestroysBlocksMadeInTheSameFrame) {
  RoadDuo duo;
  duo.Start();
  duo.harness.Step();
  for (int device = 0; device < 2; ++device) duo.On(device, [&] { duo.Segments(device)->ResetSegmentsManager(); });
  duo.harness.StepFor(0.3);
  for (int device = 0; device < 2; ++device) {
    EXPECT_TRUE(duo.Blocks(device).empty()) << device;
    // Looks the object up in the engine too, because a block that has not joined the road is
    // missing from its list and an empty list alone would not prove it destroyed.
    EXPECT_FALSE(duo.On(device, [] { return platform::Device::Current().GetEngine().Find("A(Clone)"); })) << device;
  }
}

// A new driver whose replicated queue does not parse goes on with a new segment at the front edge of
// the road it has, instead of having nothing to lay blocks from.
TEST(SegmentsManagerTest, ANewDriverWhoseQueueDoesNotParseStartsASegmentAtTheForemostFrontEdge) {
  RoadDuo duo;
  duo.Start();
  duo.SetSpeed(60);
  duo.harness.StepUntil([&] { return duo.Coordinate(0) > 45; }, 5, "the road passes 45");
  // Spoils the queue just before the switch, so the new driver takes over text it cannot parse.
  duo.On(0, [&] { duo.Model(0).spawnedSegmentsIdentifiers = std::string("not a queue"); });
  duo.Switch();
  const float coordinate = duo.Coordinate(1);
  // Rear edges are measured from the player's coordinate, so it is added back to get a road
  // coordinate; 20 is the length of the foremost block.
  const float front = coordinate + duo.RearEdges(1).back() + 20;
  const auto queue = HistoryText::Split(duo.Model(1).spawnedSegmentsIdentifiers);
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0], "start_dummy|-1|start_dummy|0");
  EXPECT_EQ(HistoryText::SplitAt(queue[1], "|")[2], "S0");
  EXPECT_FLOAT_EQ(std::stof(HistoryText::SplitAt(queue[1], "|")[3]), front);

  duo.harness.StepFrames(60);
  const auto edges = duo.RearEdges(1);
  // Even spacing across the join shows that the new segment left neither a gap nor an overlap with
  // the blocks already there.
  for (std::size_t i = 1; i < edges.size(); ++i) EXPECT_NEAR(edges[i] - edges[i - 1], 20, 1e-3) << i;
  EXPECT_GE(edges.back(), 100 - 1e-3);
}

// A driver that joins before any block is there counts the next block from where its first block goes,
// not from the road's start, so it does not enter a block every frame.
TEST(SegmentsManagerTest, ADriverJoiningWithoutBlocksWaitsForItsFirstBlock) {
  RoadDuo duo;
  duo.SetRoles(0);
  float answered = 0;
  duo.On(0, [&] {
    // Puts the player far along a road with no blocks, so a count from the start at 10 would be
    // long passed.
    duo.Model(0).playerPseudoCoordinate = 500.0f;
    answered = duo.Segments(0)->OnPlayerJoin(true, false);
    duo.Segments(0)->Pause(false);
  });
  EXPECT_FLOAT_EQ(answered, 500);
  // The new segment starts 10 ahead of the player, 500 + 10, and the next block is expected at the
  // same coordinate.
  EXPECT_EQ(duo.Model(0).spawnedSegmentsIdentifiers.Get(), "start_dummy|-1|start_dummy|0;Loop|0|S0|510");
  EXPECT_FLOAT_EQ(duo.Model(0).nextBlockCoordinates, 510);
  const int blockIndex = duo.Model(0).blockIndexThePlayerIsIn;
  duo.harness.StepFrames(10);
  EXPECT_EQ(duo.Model(0).blockIndexThePlayerIsIn, blockIndex);
  // The same edges as on a fresh road, because they are relative to the player, who still stands
  // at 500.
  EXPECT_EQ(duo.RearEdges(0), (std::vector<float>{10, 30, 50, 70, 90, 110}));
}

}  // namespace
}  // namespace road::testing
