/*
 * Mirrors the asset part of the road's JSON as plain records that refer to each other by name.
 * Each Members method pairs the JSON keys with the fields, so a key can differ from its field's
 * name. Nothing is checked here: RoadConfiguration.cpp refuses bad values and turns the names into
 * shared objects, moving the blocks and objectives out of their lists as it goes.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/ScreenShakesManager.h"
#include "combat/SegmentObjective.h"
#include "run/BlockTemplate.h"
#include "run/LoopSpawnModifier.h"

// The road's assets as data/road.json holds them, before their references (by name) are resolved. The
// generator's tuning sits beside them in the same file and is read by RoadConfiguration itself.
struct RoadConfigurationFile {
  // A segment with its own blocks; the names in objective and blocks refer to the lists of this
  // same file.
  struct Segment {
    std::string name;
    std::optional<std::string> objective;
    std::vector<std::string> blocks;
    bool sequential = false;
    ScreenShakesManager::ScreenShakesTypesEnum shakeOnSpawn = ScreenShakesManager::ScreenShakesTypesEnum::None;

    template <class V>
    void Members(V& v) {
      v("name", name);
      v("objective", objective);
      v("blocks", blocks);
      v("sequential", sequential);
      v("shakeOnSpawn", shakeOnSpawn);
    }
  };

  // A segment that stands for a selection of others. Its choices must name entries of segments,
  // and at least one is needed.
  struct AnySegment {
    std::string name;
    std::vector<std::string> choices;

    template <class V>
    void Members(V& v) {
      v("name", name);
      v("choices", choices);
    }
  };

  // A loop of any class; each class requires its own fields and ignores the others.
  struct Loop {
    // Stored under the key "class", which is a reserved word in C++ and cannot name a field. The
    // text must equal the TypeName of a loop class.
    std::string loopClass;
    std::string name;
    std::vector<std::string> segments;
    float spawnChancePercentage = 0;
    // Required for every class, although optional here: an empty one makes the load fail with a
    // message naming the loop.
    std::optional<LoopSpawnModifier> startSpawnModifier;
    // Required by Loop_1.
    std::optional<int> impossibleAfter;
    // Required by Loop_3 to Loop_7.
    std::optional<int> impossibleBefore;
    // Required by Loop_2 and Loop_3.
    std::optional<int> forcedIfNotSpawnedAfter;
    // This name and the four below must each refer to a loop of the matching class, so loop2 has
    // to name a Loop_2. Loop_6 and Loop_7 need all five, Loop_5 needs loop2 to loop4, and Loop_3
    // and Loop_4 need loop2 alone.
    std::optional<std::string> loop1;
    std::optional<std::string> loop2;
    std::optional<std::string> loop3;
    std::optional<std::string> loop4;
    std::optional<std::string> loop5;

    template <class V>
    void Members(V& v) {
      v("class", loopClass);
      v("name", name);
      v("segments", segments);
      v("spawnChancePercentage", spawnChancePercentage);
      v("startSpawnModifier", startSpawnModifier);
      v("impossibleAfter", impossibleAfter);
      v("impossibleBefore", impossibleBefore);
      v("forcedIfNotSpawnedAfter", forcedIfNotSpawnedAfter);
      v("loop1", loop1);
      v("loop2", loop2);
      v("loop3", loop3);
      v("loop4", loop4);
      v("loop5", loop5);
    }
  };

  std::vector<BlockTemplate> blocks;
  std::vector<SegmentObjective> objectives;
  std::vector<Segment> segments;
  std::vector<AnySegment> anySegments;
  std::vector<Loop> loops;
  // Optional only so that its absence can be reported; a road without it is refused.
  std::optional<Loop> tutorialLoop;

  template <class V>
  void Members(V& v) {
    v("blocks", blocks);
    v("objectives", objectives);
    v("segments", segments);
    v("anySegments", anySegments);
    v("loops", loops);
    v("tutorialLoop", tutorialLoop);
  }
};
