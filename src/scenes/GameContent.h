#pragma once

namespace platform {
class Engine;
}

inline constexpr const char* APP_SCENE = "App";

// Sets the current device's physics layers and registers the game's scenes and templates on its engine.
void RegisterGameContent(platform::Engine& engine);
