#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/SegmentObjective.h"
#include "online/OnlineTestSupport.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/room/NetworkedObject.h"
#include "run/AbstractLoopConfig.h"
#include "run/BlockHandler.h"
#include "run/HistoryText.h"
#include "run/RoadConfiguration.h"
#include "run/SegmentConfig.h"
#include "run/SegmentConfigAny.h"
#include "run/SegmentsManager.h"
#include "scenes/RoadObjects.h"
#include "scenes/RoadTemplates.h"

namespace road::testing {

// A loop whose modifier stays as the test set it.
class TestLoop : public AbstractLoopConfig {
 public:
  std::string TypeName() const override { return "TestLoop"; }
  void UpdateSpawnModifier(const std::vector<std::string>&) override {}
};

// A road built in code: first segment at 10, blocks of 20, spawn distance 100, destroy distance 20, and
// the shooter's easing a sixth of the way each frame at 60 frames a second.
struct TestRoad {
  RoadConfiguration road;

  TestRoad() {
    road.firstSegmentStartPosition = 10;
    road.distanceToSpawnBlock = 100;
    road.distanceToDestroyBlock = 20;
    road.blockHistorySize = 3;
    road.worldNetworkSmoothingMovementConfig._smoothing = 1;
    road.worldNetworkSmoothingMovementConfig._lerpSpeed = 10;
  }

  std::shared_ptr<const BlockTemplate> Block(const std::string& name,
                                             std::vector<BlockTemplate::Content> contents = {}) {
    auto block = std::make_shared<BlockTemplate>();
    block->name = name;
    block->size = 20;
    block->contents = std::move(contents);
    road.blocks.push_back(block);
    return block;
  }
  std::shared_ptr<const SegmentObjective> Objective(const std::string& name, ObjectiveTypeEnum type,
                                                    int leaveBlock = 1) {
    auto objective = std::make_shared<SegmentObjective>();
    objective->name = name;
    objective->_objectiveType = type;
    objective->_enemyPrefabName = "R";
    objective->_requiredAmount = 3;
    objective->_blockIndexToForcePinataToLeave = leaveBlock;
    road.objectives.push_back(objective);
    return objective;
  }
  static std::shared_ptr<SegmentConfig> Segment(const std::string& name,
                                                std::vector<std::shared_ptr<const BlockTemplate>> blocks,
                                                bool sequential = true,
                                                std::shared_ptr<const SegmentObjective> objective = nullptr) {
    auto segment = std::make_shared<SegmentConfig>();
    segment->name = name;
    segment->_blocks = std::move(blocks);
    segment->_sequential = sequential;
    segment->_objective = std::move(objective);
    return segment;
  }
  static std::shared_ptr<SegmentConfigAny> Any(const std::string& name,
                                               std::vector<std::shared_ptr<SegmentConfig>> choices) {
    auto any = std::make_shared<SegmentConfigAny>();
    any->name = name;
    any->_anySegmentConfigSelection = std::move(choices);
    return any;
  }
  std::shared_ptr<TestLoop> Loop(const std::string& name, std::vector<std::shared_ptr<AbstractSegmentConfig>> slots,
                                 LoopSpawnModifier modifier = LoopSpawnModifier::Random, float chance = 1) {
    auto loop = std::make_shared<TestLoop>();
    loop->name = name;
    loop->_segments = std::move(slots);
    loop->_spawnChancePercentage = chance;
    loop->_startSpawnModifier = modifier;
    loop->_currentSpawnModifier = modifier;
    road.loops.push_back(loop);
    return loop;
  }
  void Tutorial(std::vector<std::shared_ptr<AbstractSegmentConfig>> slots) {
    auto loop = std::make_shared<TestLoop>();
    loop->name = "Tuto";
    loop->_segments = std::move(slots);
    road.tutorialLoop = loop;
  }
};

// Loop "Loop" of segments "S0" (blocks A, B) and "S1" (block C), with a tutorial loop of segment "T" (block D).
inline RoadConfiguration SmallRoad() {
  TestRoad test;
  auto a = test.Block("A");
  auto b = test.Block("B");
  auto c = test.Block("C");
  auto d = test.Block("D");
  test.Loop("Loop", {TestRoad::Segment("S0", {a, b}), TestRoad::Segment("S1", {c})}, LoopSpawnModifier::Random);
  test.Tutorial({TestRoad::Segment("T", {d})});
  return test.road;
}

inline constexpr const char* ROAD_SCENE = "RoadTest";

// The segment names of a queue text, the placeholder's included.
inline std::vector<std::string> QueuedSegmentNames(const std::string& queue) {
  std::vector<std::string> names;
  for (const auto& identifier : HistoryText::Split(queue)) names.push_back(HistoryText::SplitAt(identifier, "|").at(2));
  return names;
}

// Two devices in one room, device 0 its owner, each with a scene holding the road generator of its own
// copy of the road, and the road's templates.
struct RoadDuo : online::testing::RoomDuo {
  using RoadFactory = std::function<RoadConfiguration()>;

  explicit RoadDuo(const RoadFactory& road = SmallRoad) : RoomDuo(false) {
    for (int device = 0; device < 2; ++device) {
      On(device, [&] {
        auto config = std::make_shared<const RoadConfiguration>(road());
        auto& engine = platform::Device::Current().GetEngine();
        RegisterRoadTemplates(engine, *config);
        engine.RegisterScene(ROAD_SCENE, [config](platform::Scene&) { BuildSegmentsManager({}, *config); });
        engine.LoadScene(ROAD_SCENE, platform::LoadSceneMode::Additive);
        BlockHandler::OnBlockInstantiatedEvent().Subscribe([this, device](platform::Ref<BlockHandler> block) {
          startedBlocks[device].push_back(block->GetComponent<platform::room::NetworkedObject>()->TemplateName());
        });
      });
    }
    harness.StepFrames(2);
    Join(0);
    Join(1);
    harness.StepUntil([&] { return Players(0).IsMateConnected() && Players(1).IsMateConnected(); }, 10,
                      "both see their mate");
  }

  platform::Ref<SegmentsManager> Segments(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<SegmentsManager>(); });
  }
  SegmentsManagerRealtimeModel& Model(int device) { return *Segments(device)->Model(); }
  float Coordinate(int device) { return Model(device).playerPseudoCoordinate; }

  // Device 0's road answers every draw with these: r for a uniform float, i for an integer range.
  void SetDraws(float r, int i) {
    On(0, [&] {
      Segments(0)->randomValue = [r] { return r; };
      Segments(0)->randomRange = [i](int, int) { return i; };
    });
  }
  // The driver drives, the other shoots, as both devices see it.
  void SetRoles(int driver) {
    On(driver, [&] { Players(driver).SetLocalPlayerRole(PlayerRole::Driving, "test"); });
    On(1 - driver, [&] { Players(1 - driver).SetLocalPlayerRole(PlayerRole::Shooting, "test"); });
    harness.StepUntil(
        [&] {
          return Players(driver).IsLocalPlayerDriver() && Players(1 - driver).IsLocalPlayerShooter() &&
                 Players(driver).MateHandler().IsShooter() && Players(1 - driver).MateHandler().IsDriver();
        },
        5, "both devices agree on the roles");
  }
  // Both devices start a run (not joining) and unpause; nothing moves until a speed is set.
  void Start(int driver = 0, bool tutorial = false) {
    SetRoles(driver);
    for (int device = 0; device < 2; ++device) {
      On(device, [&] {
        Segments(device)->StartGameplay(device == driver, tutorial);
        Segments(device)->Pause(false);
      });
    }
  }
  void SetSpeed(float speed) {
    for (int device = 0; device < 2; ++device) On(device, [&] { Segments(device)->UpdateSpeed(speed); });
  }
  // A role switch as the run controller makes it: both pause, the roles flip, both rebuild, both go on.
  void Switch() {
    for (int device = 0; device < 2; ++device) On(device, [&] { Segments(device)->Pause(true); });
    const int driver = Players(0).IsLocalPlayerDriver() ? 1 : 0;
    SetRoles(driver);
    for (int device = 0; device < 2; ++device) {
      On(device, [&] {
        Segments(device)->OnSwitch(false);
        Segments(device)->Pause(false);
      });
    }
  }

  std::vector<platform::Ref<BlockHandler>> Blocks(int device) {
    return On(device, [&] { return Segments(device)->GetSceneObject().GetComponentsInChildren<BlockHandler>(); });
  }
  // The blocks' rear edges relative to the car, rearmost first.
  std::vector<float> RearEdges(int device) {
    std::vector<float> edges;
    for (auto& block : Blocks(device)) edges.push_back(On(device, [&] { return block->GetStartBound(); }));
    std::sort(edges.begin(), edges.end());
    return edges;
  }
  // Each block's z by its room object id.
  std::map<std::uint64_t, float> BlockZ(int device) {
    std::map<std::uint64_t, float> positions;
    for (auto& block : Blocks(device)) {
      On(device, [&] {
        positions[block->GetComponent<platform::room::NetworkedObject>()->ObjectId()] =
            block->GetTransform().Position().z;
      });
    }
    return positions;
  }
  // Template names of the blocks that started on each device, in the order they started.
  std::vector<std::string> startedBlocks[2];
};

}  // namespace road::testing
