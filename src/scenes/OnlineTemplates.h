#pragma once

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

// The networked player template: one QyrPlayer on its root.
inline constexpr const char* PLAYER_PREFAB = "QyrPlayer";

// Registers the online layer's networked templates.
void RegisterOnlineTemplates(platform::Engine& engine);
// Adds the online services the app root object carries (room component, sign-in, links, push).
void AddOnlineComponents(platform::SceneObject& appRoot);
