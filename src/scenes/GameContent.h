#pragma once

namespace platform {
class Engine;
}

inline constexpr const char* APP_SCENE = "App";

// Registers the game's scenes and templates on a device's engine.
void RegisterGameContent(platform::Engine& engine);
