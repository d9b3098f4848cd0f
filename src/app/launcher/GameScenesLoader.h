#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

// Loads its scenes additively on its first frame; once every one of them is loaded the local player
// enters the intro and the loader removes itself.
class GameScenesLoader : public platform::Component {
 public:
  std::vector<std::string> gameScenes;

  void Start() override;
  void OnDestroy() override;

 private:
  void LoadGameScenes();
  void OnSceneLoaded(platform::Scene& scene);
  bool AllLoaded() const;
  void Complete();

  platform::EventToken _sceneLoaded;
};
