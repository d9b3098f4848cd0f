#include "scenes/RoadTemplates.h"

#include "platform/engine/Engine.h"

void RegisterRoadTemplates(platform::Engine&) {}
