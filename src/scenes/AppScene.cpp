#include "scenes/AppScene.h"

#include "platform/engine/Engine.h"

void BuildAppScene(platform::Scene&) {
  platform::SceneObject::Create("AppRoot");
}
