#pragma once

#include <filesystem>

#include "platform/engine/Object.h"

namespace platform {
class SceneObject;
}
class ScreensManager;

// The values the editor holds for the app's screens (data/screens.json).
struct AppScreensConfig {
  float loadingFadeTime = 0.5f;
  float popupFadeTime = 0.3f;
  float aliceScale = 0.9f;

  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
  // Reads and validates the file; throws platform::JsonError or std::invalid_argument.
  static AppScreensConfig FromFile(const std::filesystem::path& file);
};

// Builds under the parent the app's screens canvas with the fifteen registered screens, the launch
// background and the unregistered fading popup, and the ScreensManager with its fields set. Each screen is
// an object named after its class whose "Content" child holds what it shows; registration (Init) is left
// to the app root.
platform::Ref<ScreensManager> BuildAppScreens(const platform::Ref<platform::SceneObject>& parent);
