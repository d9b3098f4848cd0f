#include "scenes/GameContent.h"

#include "platform/engine/Engine.h"
#include "scenes/AppScene.h"

void RegisterGameContent(platform::Engine& engine) {
  engine.RegisterScene(APP_SCENE, BuildAppScene);
}
