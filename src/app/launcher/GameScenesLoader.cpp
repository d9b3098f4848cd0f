/*
 * Requests the missing scenes, then rechecks the whole list whenever the engine reports a loaded
 * scene. When the list is complete it drops the subscription, starts the intro and destroys
 * itself.
 */
#include "app/launcher/GameScenesLoader.h"

#include <algorithm>

#include "online/PlayersManager.h"
#include "platform/engine/Engine.h"

void GameScenesLoader::Start() {
  LoadGameScenes();
}

void GameScenesLoader::OnDestroy() {
  GetSceneObject().GetEngine().OnSceneLoaded.Unsubscribe(_sceneLoaded);
}

void GameScenesLoader::LoadGameScenes() {
  auto& engine = GetSceneObject().GetEngine();
  // Subscribed before the requests, so a load that finishes early is still noticed.
  _sceneLoaded = engine.OnSceneLoaded.Subscribe([this](platform::Scene& scene) { OnSceneLoaded(scene); });
  for (const auto& scene : gameScenes) {
    if (!engine.IsSceneLoaded(scene)) engine.LoadScene(scene, platform::LoadSceneMode::Additive);
  }
  // The intro waits for the scenes themselves, not for the requests to be made.
  if (AllLoaded()) Complete();
}

void GameScenesLoader::OnSceneLoaded(platform::Scene&) {
  // The scene reported may be one that is not in the list, so the full list is checked.
  if (AllLoaded()) Complete();
}

bool GameScenesLoader::AllLoaded() const {
  auto& engine = GetSceneObject().GetEngine();
  // True for an empty list, which sends the player to the intro straight from Start.
  return std::all_of(gameScenes.begin(), gameScenes.end(),
                     [&](const std::string& scene) { return engine.IsSceneLoaded(scene); });
}

void GameScenesLoader::Complete() {
  auto& engine = GetSceneObject().GetEngine();
  engine.OnSceneLoaded.Unsubscribe(_sceneLoaded);
  _sceneLoaded = {};
  PlayersManager::Instance().OnLocalPlayerStartsPlayIntro();
  // Removes just this component; its scene object stays.
  engine.Destroy(platform::Ref<platform::Component>::FromThis(this));
}
