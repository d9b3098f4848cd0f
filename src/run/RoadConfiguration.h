#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/NetworkSmoothingMovementConfig.h"
#include "combat/SegmentObjective.h"
#include "run/AbstractLoopConfig.h"
#include "run/BlockTemplate.h"

// Everything the road is built from (data/road.json): block templates, objectives, segments, loops and the
// generator's tuning. Each device loads its own, since loops keep per-device state.
struct RoadConfiguration {
  std::vector<std::shared_ptr<const BlockTemplate>> blocks;
  std::vector<std::shared_ptr<const SegmentObjective>> objectives;
  std::vector<std::shared_ptr<AbstractLoopConfig>> loops;
  std::shared_ptr<AbstractLoopConfig> tutorialLoop;
  float percentChanceOfTwiceSameColor = 0.5f;
  float percentChanceOfThriceSameColor = 0.2f;
  int blockHistorySize = 3;
  float firstSegmentStartPosition = 10;
  float distanceToDestroyBlock = 20;
  float distanceToSpawnBlock = 100;
  NetworkSmoothingMovementConfig worldNetworkSmoothingMovementConfig;

  // Throws std::invalid_argument naming the file and the bad asset: names unique and free of ";" and "|",
  // no empty list, every reference resolving.
  static RoadConfiguration Load(const std::filesystem::path& file);
  static RoadConfiguration FromJsonText(const std::string& text);
};
