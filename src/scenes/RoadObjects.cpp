/*
 * Creates the road manager's object and hands it the road's settings one field at a time. The
 * overload without a road loads road.json and passes it on, so both ways share one set-up.
 */
#include "scenes/RoadObjects.h"

#include "run/RoadConfiguration.h"
#include "run/SegmentsManager.h"
#include "scenes/SceneViews.h"

platform::Ref<SegmentsManager> BuildSegmentsManager(const platform::Ref<platform::SceneObject>& parent) {
  return BuildSegmentsManager(parent, RoadConfiguration::Load(VANTREL_DATA_DIR "/road.json"));
}

platform::Ref<SegmentsManager> BuildSegmentsManager(const platform::Ref<platform::SceneObject>& parent,
                                                    const RoadConfiguration& road) {
  auto segments = platform::SceneObject::Create("SegmentsManager", parent)->AddComponent<SegmentsManager>();
  // The id is a constant, so a second manager built beside this one would carry the same id.
  segments->viewId = SEGMENTS_MANAGER_VIEW;
  // A setting reaches the manager only through a line here, so a new one needs its own assignment.
  segments->_loops = road.loops;
  segments->_tutorialLoop = road.tutorialLoop;
  segments->_blockHistorySize = road.blockHistorySize;
  segments->_percentChanceOfTwiceSameColor = road.percentChanceOfTwiceSameColor;
  segments->_percentChanceOfThriceSameColor = road.percentChanceOfThriceSameColor;
  segments->_firstSegmentStartPosition = road.firstSegmentStartPosition;
  segments->_distanceToDestroyBlock = road.distanceToDestroyBlock;
  segments->_distanceToSpawnBlock = road.distanceToSpawnBlock;
  segments->_worldNetworkSmoothingMovementConfig = road.worldNetworkSmoothingMovementConfig;
  return segments;
}
