#pragma once

namespace platform {
class Engine;
}
struct RoadConfiguration;

// The burst a destroyable obstacle plays where the car hit it.
inline constexpr const char* OBSTACLE_BURST_PREFAB = "FX_ObstacleBurst";

// Registers the road's block templates (data/road.json) for networked creation, and the burst effect.
void RegisterRoadTemplates(platform::Engine& engine);
// The same for the blocks of a given road.
void RegisterRoadTemplates(platform::Engine& engine, const RoadConfiguration& road);
