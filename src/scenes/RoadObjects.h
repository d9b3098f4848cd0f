#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class SegmentsManager;
struct RoadConfiguration;

// The road generator of the app scene, configured from data/road.json, under the parent.
platform::Ref<SegmentsManager> BuildSegmentsManager(const platform::Ref<platform::SceneObject>& parent);
// The same, configured from a given road.
platform::Ref<SegmentsManager> BuildSegmentsManager(const platform::Ref<platform::SceneObject>& parent,
                                                    const RoadConfiguration& road);
