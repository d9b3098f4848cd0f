#pragma once

namespace platform {
class Scene;
}

// The scene loaded at start-up: the app root that the app's services hang from.
void BuildAppScene(platform::Scene& scene);
