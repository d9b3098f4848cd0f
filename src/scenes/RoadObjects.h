#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class SegmentsManager;

// The road generator of the app scene, configured from data/road.json, under the parent.
platform::Ref<SegmentsManager> BuildSegmentsManager(const platform::Ref<platform::SceneObject>& parent);
