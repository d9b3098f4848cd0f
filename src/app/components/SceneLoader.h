#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

// Loads a scene on request, for buttons and events wired in the scene.
class SceneLoader : public platform::Component {
 public:
  std::string sceneToLoad;
  platform::LoadSceneMode mode = platform::LoadSceneMode::Single;

  void LoadScene();
};
