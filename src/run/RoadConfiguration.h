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

  // The generator's tuning as the file holds it; the assets are read apart, since they name each other.
  template <class V>
  void Members(V& v) {
    v("percentChanceOfTwiceSameColor", percentChanceOfTwiceSameColor);
    v("percentChanceOfThriceSameColor", percentChanceOfThriceSameColor);
    v("blockHistorySize", blockHistorySize);
    v("firstSegmentStartPosition", firstSegmentStartPosition);
    v("distanceToDestroyBlock", distanceToDestroyBlock);
    v("distanceToSpawnBlock", distanceToSpawnBlock);
    v("worldNetworkSmoothingMovementConfig", worldNetworkSmoothingMovementConfig);
  }

  // Throws std::invalid_argument naming the file and the bad asset: names given, unique, free of ";" and "|"
  // and other than "start_dummy"; no empty list; every reference resolving to an asset of the right kind;
  // sizes above 0, probabilities in [0, 1], history size and distances not below 0. Loops start at their
  // start modifier.
  static RoadConfiguration Load(const std::filesystem::path& file);
  // The same from the file's text; the message names the asset only.
  static RoadConfiguration FromJsonText(const std::string& text);
};
