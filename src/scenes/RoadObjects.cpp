#include "scenes/RoadObjects.h"

#include "run/SegmentsManager.h"
#include "scenes/SceneViews.h"

platform::Ref<SegmentsManager> BuildSegmentsManager(const platform::Ref<platform::SceneObject>& parent) {
  auto segments = platform::SceneObject::Create("SegmentsManager", parent)->AddComponent<SegmentsManager>();
  segments->viewId = SEGMENTS_MANAGER_VIEW;
  return segments;
}
