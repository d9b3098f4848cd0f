#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/room/NetworkedObject.h"
#include "run/BlockHandler.h"
#include "run/HistoryText.h"
#include "run/RunDuoSupport.h"
#include "run/SegmentsManager.h"

namespace run::testing {

// The road as a device of a whole-app duo shows it.
struct RoadView {
  RunDuo& duo;

  int Driver() { return duo.Players(0).IsLocalPlayerDriver() ? 0 : 1; }
  SegmentsManager& Road(int device) {
    return *duo.On(device, [&] { return duo.Run(device)->_segmentsManager; });
  }
  SegmentsManagerRealtimeModel& Model(int device) { return *Road(device).Model(); }
  // Every block present on the device: its z by room object id.
  std::map<std::uint64_t, float> BlockZ(int device) {
    return duo.On(device, [&] {
      std::map<std::uint64_t, float> positions;
      for (auto& block : Road(device).GetSceneObject().GetComponentsInChildren<BlockHandler>())
        positions[block->GetComponent<platform::room::NetworkedObject>()->ObjectId()] =
            block->GetTransform().Position().z;
      return positions;
    });
  }
  // Rear edges relative to the car, rearmost first; with `atSpawn`, where each block was laid, for the blocks
  // laid while the road coordinate was still 0 (the run's first frame).
  std::vector<float> RearEdges(int device, bool atSpawn = false) {
    return duo.On(device, [&] {
      std::vector<float> edges;
      for (auto& block : Road(device).GetSceneObject().GetComponentsInChildren<BlockHandler>()) {
        if (!atSpawn) {
          edges.push_back(block->GetStartBound());
        } else if (block->Model()->playerPseudoPositionAtSpawn.Get() == 0) {
          edges.push_back(block->Model()->startingPosition.Get() - block->HalfSize());
        }
      }
      std::sort(edges.begin(), edges.end());
      return edges;
    });
  }
};

// The segment queue as one device's replicated road state shows it, noted frame by frame: every segment
// queued, once, in the order queued, and every segment the car entered (the queue's head), in order.
struct SegmentWatch {
  std::vector<std::string> queued;
  std::vector<std::string> entered;

  void Note(const std::string& queueText) {
    const auto queue = HistoryText::Split(queueText);
    for (const auto& identifier : queue)
      if (std::find(queued.begin(), queued.end(), identifier) == queued.end()) queued.push_back(identifier);
    if (!queue.empty() && (entered.empty() || entered.back() != queue.front())) entered.push_back(queue.front());
  }
  // Entered in the order queued, none skipped and none twice.
  void ExpectEnteredInQueueOrder(std::size_t atLeast) const {
    ASSERT_LE(entered.size(), queued.size());
    EXPECT_EQ(entered, std::vector<std::string>(queued.begin(), queued.begin() + static_cast<long>(entered.size())));
    EXPECT_GE(entered.size(), atLeast);
  }
};

// The same blocks on both, each by one small lag: a shooter eases toward the driver's coordinate.
inline void ExpectSameBlocks(const std::map<std::uint64_t, float>& driver,
                             const std::map<std::uint64_t, float>& other) {
  ASSERT_EQ(other.size(), driver.size());
  ASSERT_FALSE(driver.empty());
  const float lag = other.begin()->second - driver.begin()->second;
  EXPECT_LT(std::fabs(lag), 2);
  for (const auto& [id, z] : driver) {
    ASSERT_TRUE(other.contains(id)) << id;
    EXPECT_NEAR(other.at(id) - z, lag, 1e-3) << id;
  }
}

inline void ExpectContiguous(const std::vector<float>& rearEdges, float blockSize) {
  for (std::size_t i = 1; i < rearEdges.size(); ++i)
    EXPECT_NEAR(rearEdges[i] - rearEdges[i - 1], blockSize, 1e-3) << "block " << i;
}

}  // namespace run::testing
