#include "scenes/GameContent.h"

#include "platform/engine/Engine.h"
#include "run/GameplayController.h"
#include "scenes/AppScene.h"
#include "scenes/OnlineTemplates.h"

void RegisterGameContent(platform::Engine& engine) {
  engine.RegisterScene(APP_SCENE, BuildAppScene);
  // The run's world: empty until the run itself is built.
  engine.RegisterScene(GameplayController::WORLD_SCENE, [](platform::Scene&) {});
  RegisterOnlineTemplates(engine);
}
