#pragma once

namespace platform {
class Engine;
}

// Registers the road's block templates (data/road-blocks.json) for networked creation.
void RegisterRoadTemplates(platform::Engine& engine);
