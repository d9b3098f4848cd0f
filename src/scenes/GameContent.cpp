/*
 * Prepares an engine for the game by loading the physics settings and registering scenes and
 * templates by name. Scenes are handed over as build functions, so their objects come into being
 * when a scene is loaded and not here.
 */
#include "scenes/GameContent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Physics.h"
#include "progression/GarageCarConfigs.h"
#include "run/GameplayController.h"
#include "scenes/AppScene.h"
#include "scenes/CarTemplates.h"
#include "scenes/CombatTemplates.h"
#include "scenes/OnlineTemplates.h"
#include "scenes/RoadTemplates.h"
#include "scenes/SceneConfig.h"

namespace {

// The run's world, loaded beside the app scene for each run: the sky around the road.
void BuildWorldScene(platform::Scene&) {
  auto sky = platform::SceneObject::Create("SkyCube");
  sky->SetTag(GameplayController::SKY_CUBE_TAG);
  sky->GetTransform().SetLocalScale({1000, 1000, 1000});
}

}  // namespace

void RegisterGameContent(platform::Engine& engine) {
  // Configure takes no engine: it acts on the current device, which must be the one that owns the
  // engine passed in.
  platform::physics::Physics::Configure(
      LoadSceneConfig<platform::physics::PhysicsSettings>(VANTREL_DATA_DIR "/physics.json"));
  engine.RegisterScene(APP_SCENE, BuildAppScene);
  engine.RegisterScene(GameplayController::WORLD_SCENE, BuildWorldScene);
  RegisterOnlineTemplates(engine);
  RegisterCarTemplates(engine, GarageCarConfigs::LoadDefault());
  RegisterRoadTemplates(engine);
  RegisterCombatTemplates(engine, LoadCombatConfig());
}
