/*
 * Checks that a road file is either refused with a message naming the asset at fault or turned
 * into linked objects. Most cases start from SmallRoadJson, change it, write it back to text and
 * pass it to RoadConfiguration, so they take the whole way from text through parsing and
 * validation to linking. The Load tests add the file system: a temporary folder for refusals, and
 * the shipped road.json, whose contents are pinned down value by value. Changing that data file
 * therefore means changing the last test too.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "RoadTestSupport.h"
#include "run/Loop_3.h"
#include "run/RoadConfiguration.h"
#include "run/SegmentConfigAny.h"

namespace {

using platform::Json;
namespace fs = std::filesystem;

// Returns the refusal's message, or "(accepted)" when nothing is thrown, so one table can hold
// both outcomes. Only std::invalid_argument is caught: a refusal by another exception type escapes
// and fails the test.
std::string RefusalOf(const std::string& text) {
  try {
    RoadConfiguration::FromJsonText(text);
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "(accepted)";
}

// Valid as it stands when added to SmallRoadJson, which has both the segment S2 and the Loop_2
// named L2 that it refers to. The rows below break its loop2 link in one way each.
Json Loop3(const std::string& name) {
  return {{"class", "Loop_3"},     {"name", name},
          {"segments", {"S2"}},    {"startSpawnModifier", "Impossible"},
          {"impossibleBefore", 1}, {"forcedIfNotSpawnedAfter", 3},
          {"loop2", "L2"}};
}

// The message need only occur within the refusal, so a row may leave out the prefix or the end of
// the text.
struct BadFileCase {
  std::function<void(Json&)> edit;
  std::string message;
};

// Rows on either side of a limit show where it lies: blockHistorySize is refused at -1 and
// accepted at 0, while a block's size is already refused at 0. The rows on duplicates show how far
// a name must be unique: an any-segment clashes with a plain segment, and the tutorial loop with a
// loop of the list. A name cannot hold '|' because queue identifiers are split at it, and a name
// containing one would shift the fields after it.
const BadFileCase BAD_FILES[] = {
    {[](Json& j) { j = Json::array(); }, "expected object"},
    {[](Json& j) { j["loops"] = Json::array(); }, "RoadConfiguration: no loops"},
    {[](Json& j) { j.erase("tutorialLoop"); }, "RoadConfiguration: no tutorialLoop"},
    {[](Json& j) { j["loops"][0]["segments"] = Json::array(); }, "RoadConfiguration: loop 'L0': no segments"},
    {[](Json& j) { j["anySegments"][0]["choices"] = Json::array(); }, "RoadConfiguration: segment 'A': no choices"},
    {[](Json& j) { j["segments"][1]["blocks"] = Json::array(); }, "RoadConfiguration: segment 'S2': no blocks"},
    {[](Json& j) { j["segments"][0]["blocks"][1] = "B9"; }, "segment 'S1': block 'B9' is unknown"},
    {[](Json& j) { j["segments"][0]["objective"] = "O9"; }, "segment 'S1': objective 'O9' is unknown"},
    {[](Json& j) { j["anySegments"][0]["choices"][0] = "S9"; }, "segment 'A': choice 'S9' is unknown"},
    {[](Json& j) {
       // A exists but is itself an any-segment, so choices cannot be nested; this is reported
       // differently from an unknown name.
       j["anySegments"].push_back({{"name", "A2"}, {"choices", {"A"}}});
     },
     "segment 'A2': choice 'A' is not a SegmentConfig"},
    {[](Json& j) { j["loops"][1]["segments"][0] = "S9"; }, "loop 'L2': slot 'S9' is unknown"},
    {[](Json& j) { j["tutorialLoop"]["segments"][0] = "S9"; }, "loop 'T': slot 'S9' is unknown"},
    {[](Json& j) { j["loops"][0]["class"] = "Loop_9"; }, "loop 'L0': class 'Loop_9' is not a loop class"},
    {[](Json& j) { j["loops"][0].erase("class"); }, "loop 'L0': class '' is not a loop class"},
    {[](Json& j) { j["loops"][1].erase("forcedIfNotSpawnedAfter"); }, "loop 'L2': forcedIfNotSpawnedAfter is missing"},
    {[](Json& j) { j["loops"].push_back(Loop3("L3")); }, "(accepted)"},
    {[](Json& j) {
       auto loop = Loop3("L3");
       loop.erase("loop2");
       j["loops"].push_back(loop);
     },
     "loop 'L3': loop2 is missing"},
    {[](Json& j) {
       auto loop = Loop3("L3");
       // L0 exists but is a Loop_0: a link is checked for its class as well as for its name.
       loop["loop2"] = "L0";
       j["loops"].push_back(loop);
     },
     "loop 'L3': loop2 'L0' is not a Loop_2"},
    {[](Json& j) {
       auto loop = Loop3("L3");
       loop["loop2"] = "L9";
       j["loops"].push_back(loop);
     },
     "loop 'L3': loop2 'L9' is unknown"},
    {[](Json& j) { j["loops"][1].erase("startSpawnModifier"); }, "loop 'L2': startSpawnModifier is missing"},
    {[](Json& j) { j["loops"][1]["startSpawnModifier"] = "Sometimes"; }, "loops[1].startSpawnModifier"},
    {[](Json& j) { j["loops"][1]["spawnChancePercentage"] = -1; }, "loop 'L2': spawnChancePercentage is -1, below 0"},
    {[](Json& j) { j["blocks"][1]["name"] = "B1"; }, "block 'B1': the name is used twice"},
    {[](Json& j) { j["anySegments"][0]["name"] = "S2"; }, "segment 'S2': the name is used twice"},
    {[](Json& j) { j["tutorialLoop"]["name"] = "L2"; }, "loop 'L2': the name is used twice"},
    {[](Json& j) { j["objectives"].push_back(j["objectives"][0]); }, "objective 'O': the name is used twice"},
    {[](Json& j) { j["blocks"][0]["name"] = ""; }, "RoadConfiguration: a block has no name"},
    {[](Json& j) { j["blocks"][0]["name"] = "B;1"; }, "block 'B;1': a name cannot hold ';' or '|'"},
    {[](Json& j) { j["segments"][2]["name"] = "S|3"; }, "segment 'S|3': a name cannot hold ';' or '|'"},
    {[](Json& j) { j["loops"][1]["name"] = "start_dummy"; }, "loop 'start_dummy': the name is the run's placeholder's"},
    {[](Json& j) { j["blocks"][0]["size"] = 0; }, "block 'B1': size is 0, below 1"},
    {[](Json& j) { j["blocks"][0]["contents"][0]["kind"] = "Tree"; },
     "block 'B1': content 'Tree' is neither Obstacle, DestroyableObstacle nor Coin"},
    {[](Json& j) { j["objectives"][0]["blockIndexToStartSpawnEnemies"] = 0; },
     "objective 'O': blockIndexToStartSpawnEnemies is 0, below 1"},
    {[](Json& j) { j["objectives"][0]["requiredAmount"] = -2; }, "objective 'O': requiredAmount is -2, below 0"},
    {[](Json& j) { j["segments"][0]["shakeOnSpawn"] = "Big"; }, "segments[0].shakeOnSpawn: unknown name 'Big'"},
    {[](Json& j) { j["percentChanceOfTwiceSameColor"] = 1.5; },
     "tuning: percentChanceOfTwiceSameColor is 1.5, outside [0, 1]"},
    {[](Json& j) { j["percentChanceOfThriceSameColor"] = -0.1; },
     "tuning: percentChanceOfThriceSameColor is -0.1, outside [0, 1]"},
    {[](Json& j) { j["blockHistorySize"] = -1; }, "tuning: blockHistorySize is -1, below 0"},
    {[](Json& j) { j["blockHistorySize"] = 0; }, "(accepted)"},
    {[](Json& j) { j["firstSegmentStartPosition"] = -10; }, "tuning: firstSegmentStartPosition is -10, below 0"},
    {[](Json& j) { j["distanceToDestroyBlock"] = -1; }, "tuning: distanceToDestroyBlock is -1, below 0"},
    {[](Json& j) { j["distanceToSpawnBlock"] = -5; }, "tuning: distanceToSpawnBlock is -5, below 0"},
    {[](Json& j) { j["worldNetworkSmoothingMovementConfig"]["lerpSpeed"] = -1; }, "tuning: lerpSpeed is -1, below 0"},
};

TEST(RoadConfigurationTest, ABadFileIsRefusedNamingTheAsset) {
  for (const auto& row : BAD_FILES) {
    // Parsed afresh for each row, so that one row's edit cannot cause the next row's refusal.
    Json json = road::testing::SmallRoadJson();
    row.edit(json);
    const std::string refusal = RefusalOf(platform::ToJsonText(json));
    EXPECT_NE(refusal.find(row.message), std::string::npos) << refusal;
  }
  // Text that is not even complete JSON must be refused in the same way, as an invalid_argument
  // with the usual prefix.
  EXPECT_NE(RefusalOf("{\"loops\": [").find("RoadConfiguration: "), std::string::npos);
}

TEST(RoadConfigurationTest, AssetsAreLinkedByNameAndLoopsStartAtTheirStartModifier) {
  Json json = road::testing::SmallRoadJson();
  json["loops"].push_back(Loop3("L3"));
  const auto road = RoadConfiguration::FromJsonText(platform::ToJsonText(json));

  ASSERT_EQ(road.loops.size(), 3u);
  EXPECT_EQ(road.loops[0]->CurrentSpawnModifier(), LoopSpawnModifier::Forced);
  EXPECT_EQ(road.loops[1]->CurrentSpawnModifier(), LoopSpawnModifier::Impossible);
  EXPECT_EQ(road.loops[1]->SpawnChancePercentage(), 50);
  auto* loop3 = dynamic_cast<Loop_3*>(road.loops[2].get());
  ASSERT_TRUE(loop3);
  // The link is the very object in the list, not a second Loop_2 of the same name.
  EXPECT_EQ(loop3->_loop2.get(), road.loops[1].get());
  EXPECT_EQ(road.tutorialLoop->TypeName(), "Loop_tuto");

  auto* s1 = dynamic_cast<SegmentConfig*>(road.loops[0]->_segments[0].get());
  ASSERT_TRUE(s1);
  EXPECT_EQ(s1->Objective(), road.objectives[0].get());
  ASSERT_EQ(s1->Blocks().size(), 2u);
  EXPECT_EQ(s1->Blocks()[1], road.blocks[1]);
  EXPECT_TRUE(s1->Sequential());
  EXPECT_EQ(s1->ShakeOnSpawn(), ScreenShakesManager::ScreenShakesTypesEnum::MidEarthquake);
  auto* any = dynamic_cast<SegmentConfigAny*>(road.loops[0]->_segments[1].get());
  ASSERT_TRUE(any);
  // One asset per name: the tutorial's S3 is the very choice of A.
  EXPECT_EQ(any->AnySegmentConfigSelection()[1].get(), road.tutorialLoop->_segments[0].get());
  // The file says 2 and the accessor answers 1: the index in the file counts from one, the one in
  // code from zero.
  EXPECT_EQ(road.objectives[0]->BlockIndexToForcePinataToLeave(), 1);
  EXPECT_EQ(road.blockHistorySize, 2);
  EXPECT_EQ(road.distanceToSpawnBlock, 100);  // absent tuning keeps its default
}

TEST(RoadConfigurationTest, LoadNamesTheFileOfARefusal) {
  std::string pattern = (fs::temp_directory_path() / "road-config-XXXXXX").string();
  // mkdtemp overwrites the XXXXXX in the string itself, so the path below may only be built from
  // it after this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const fs::path file = folder / "road.json";
  Json json = road::testing::SmallRoadJson();
  json["segments"][0]["blocks"][0] = "B9";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // Load reads it.
  std::ofstream(file) << platform::ToJsonText(json);

  auto refusal = [](const fs::path& path) -> std::string {
    try {
      RoadConfiguration::Load(path);
    } catch (const std::invalid_argument& error) {
      return error.what();
    }
    return "(accepted)";
  };
  EXPECT_EQ(refusal(file), "RoadConfiguration: " + file.string() + ": segment 'S1': block 'B9' is unknown");
  EXPECT_EQ(refusal(folder / "none.json"), "RoadConfiguration: " + (folder / "none.json").string() + ": no such file");
  // For a folder only the prefix and the path are compared, not the reason that follows them.
  EXPECT_NE(refusal(folder).find("RoadConfiguration: " + folder.string() + ": "), std::string::npos);
  // The checks on the refusals are EXPECTs, which do not return on failure, so the folder is still
  // removed.
  fs::remove_all(folder);
}

TEST(RoadConfigurationTest, TheShippedRoadLoads) {
  const auto road = RoadConfiguration::Load(fs::path(VANTREL_DATA_DIR) / "road.json");
  std::vector<std::string> blockNames;
  for (const auto& block : road.blocks) {
    blockNames.push_back(block->name);
    EXPECT_EQ(block->size, 20) << block->name;
    for (const auto& content : block->contents) {
      // Contents must lie within 10 of the block's origin on both axes; along z that range spans
      // 20, the block's size.
      EXPECT_TRUE(content.x >= -10 && content.x <= 10) << block->name;
      EXPECT_TRUE(content.z >= -10 && content.z <= 10) << block->name;
    }
  }
  EXPECT_EQ(blockNames, (std::vector<std::string>{"Block_Empty", "Block_Obstacles_Left", "Block_Obstacles_Right",
                                                  "Block_Obstacles_Middle", "Block_Destroyable", "Block_Tuto"}));
  std::vector<std::string> loopClasses;
  for (const auto& loop : road.loops) loopClasses.push_back(loop->TypeName());
  // The order is compared too, as the list keeps its loops in a fixed sequence.
  EXPECT_EQ(loopClasses, (std::vector<std::string>{"Loop_0", "Loop_1", "Loop_2", "Loop_3", "Loop_4"}));
  EXPECT_EQ(road.loops[0]->CurrentSpawnModifier(), LoopSpawnModifier::Forced);
  EXPECT_EQ(road.tutorialLoop->TypeName(), "Loop_tuto");
  auto* tutorialSegment = dynamic_cast<SegmentConfig*>(road.tutorialLoop->_segments[0].get());
  // The cast gives null for an any-segment, so this must stop the test before Objective is called.
  ASSERT_TRUE(tutorialSegment);
  EXPECT_EQ(tutorialSegment->Objective(), nullptr);

  ASSERT_EQ(road.objectives.size(), 2u);
  EXPECT_EQ(road.objectives[0]->ObjectiveType(), ObjectiveTypeEnum::Kill);
  EXPECT_EQ(road.objectives[0]->EnemyPrefabName(), "R");
  EXPECT_EQ(road.objectives[1]->ObjectiveType(), ObjectiveTypeEnum::Pinata);
  EXPECT_EQ(road.objectives[1]->EnemyPrefabName(), "Pinata");

  // TestRoad in RoadDuoSupport.h sets these same six values by hand, so new tuning in the shipped
  // file does not reach the tests built on it unless it is changed there as well.
  EXPECT_EQ(road.firstSegmentStartPosition, 10);
  EXPECT_EQ(road.distanceToSpawnBlock, 100);
  EXPECT_EQ(road.distanceToDestroyBlock, 20);
  EXPECT_EQ(road.blockHistorySize, 3);
  EXPECT_EQ(road.worldNetworkSmoothingMovementConfig.smoothing(), 1);
  EXPECT_EQ(road.worldNetworkSmoothingMovementConfig.lerpSpeed(), 10);
}

}  // namespace
