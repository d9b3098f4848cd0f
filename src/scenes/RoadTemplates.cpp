/*
 * Turns the road's configuration into engine templates. Each block is registered under its own
 * name, with a builder that adds the block's handler to the root and one child for each content,
 * filled according to the content's kind. The burst is registered beside the blocks under the same
 * constant that destroyable obstacles keep as their explosion prefab, so the two names stay in
 * step.
 */
#include "scenes/RoadTemplates.h"

#include <memory>

#include "app/common/PlayerStatusSo.h"
#include "combat/Coin.h"
#include "online/PlayersManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "run/BlockHandler.h"
#include "run/BlockTemplate.h"
#include "run/DestroyableObstacleHandler.h"
#include "run/ObstacleHider.h"
#include "run/RoadConfiguration.h"

using platform::Ref;
using platform::SceneObject;

namespace {

// The kinds are compared with the road data's text exactly, case included.
constexpr const char* OBSTACLE = "Obstacle";
constexpr const char* DESTROYABLE_OBSTACLE = "DestroyableObstacle";
constexpr const char* COIN = "Coin";
// The car takes damage from what carries its obstacle filter tag (data/car.json).
constexpr const char* OBSTACLE_TAG = "Obstacle";
constexpr platform::Vector3 OBSTACLE_SIZE{2, 2, 2};
constexpr platform::Vector3 COIN_SIZE{1, 1, 1};
constexpr float COIN_PICK_UP_SECONDS = 0.3f;

void BuildObstacle(const Ref<SceneObject>& object) {
  object->SetTag(OBSTACLE_TAG);
  object->AddComponent<platform::physics::BoxCollider>()->size = OBSTACLE_SIZE;
  object->AddComponent<platform::render::MeshRenderer>();
  // This runs when a block is created, not when it is registered, so the variable comes from the
  // registry current at that moment. The hider keeps its address and therefore sees later changes
  // of role.
  object->AddComponent<ObstacleHider>()->playerStatus =
      &platform::gameevents::GameEventRegistry::Current().GetVariable<PlayerStatusSo>(
          PlayersManager::LOCAL_ROLE_VARIABLE);
}

void BuildDestroyableObstacle(const Ref<SceneObject>& object) {
  object->SetTag(OBSTACLE_TAG);
  auto trigger = object->AddComponent<platform::physics::BoxCollider>();
  trigger->size = OBSTACLE_SIZE;
  trigger->isTrigger = true;
  object->AddComponent<DestroyableObstacleHandler>()->_explosionPrefab = OBSTACLE_BURST_PREFAB;
  // The mesh sits on a child, apart from the trigger and handler, so it can be dealt with without
  // touching them.
  SceneObject::Create("Crate", object)->AddComponent<platform::render::MeshRenderer>();
}

// The coin loops in Idle until the bool pickedUp is set, then plays PickedUp for 0.3 seconds.
// There is no transition back to Idle.
std::shared_ptr<const platform::render::AnimatorController> CoinAnimator() {
  auto controller = std::make_shared<platform::render::AnimatorController>();
  controller->name = COIN;
  using platform::render::AnimatorParameterType;
  controller->parameters = {{.name = "pickedUp", .type = AnimatorParameterType::Bool},
                            {.name = "delay", .type = AnimatorParameterType::Float}};
  platform::render::AnimatorLayer layer;
  layer.name = "Base";
  layer.states = {{.name = "Idle", .loop = true}, {.name = "PickedUp", .length = COIN_PICK_UP_SECONDS}};
  layer.transitions = {{.from = "Idle", .to = "PickedUp", .conditions = {{.parameter = "pickedUp"}}}};
  controller->layers = {layer};
  return controller;
}

// With idle true the system loops from the start at 6 particles a second, each living half a
// second, so about 3 show at a time. With idle false it does not start by itself and gives 12
// particles at once when played.
Ref<platform::render::ParticleSystem> CoinParticles(const std::string& name, const Ref<SceneObject>& coin, bool idle) {
  platform::render::ParticleSystemConfig config;
  config.name = name;
  config.main.duration = 1;
  config.main.loop = idle;
  config.main.playOnAwake = idle;
  config.main.startLifetime = 0.5f;
  config.emission.rateOverTime = idle ? 6.0f : 0.0f;
  if (!idle) config.emission.bursts = {platform::render::ParticleBurst{.minCount = 12, .maxCount = 12}};
  auto system = SceneObject::Create(name, coin)->AddComponent<platform::render::ParticleSystem>();
  system->Configure(config);
  return system;
}

// Met by the car's trigger; the pick-up animation takes it away.
void BuildCoin(const Ref<SceneObject>& object) {
  auto trigger = object->AddComponent<platform::physics::BoxCollider>();
  trigger->size = COIN_SIZE;
  trigger->isTrigger = true;
  object->AddComponent<platform::render::Animator>()->SetController(CoinAnimator());
  auto coin = object->AddComponent<Coin>();
  coin->_meshRenderer = object->AddComponent<platform::render::MeshRenderer>();
  coin->idleParticleSystem = CoinParticles("IdleSparkles", object, true);
  coin->pickedUpParticleSystem = CoinParticles("PickedUpSparkles", object, false);
}

void BuildBlock(SceneObject& root, const BlockTemplate& block) {
  root.AddComponent<BlockHandler>()->_size = block.size;
  // Children need a counted reference to their parent, while the engine hands the builder a plain
  // one.
  const auto rootRef = Ref<SceneObject>::FromThis(&root);
  for (const auto& content : block.contents) {
    // The child is made before its kind is looked at, so a kind that matches none of the three
    // gives a bare object at that place.
    auto object = SceneObject::Create(content.kind, rootRef);
    object->GetTransform().SetLocalPosition({content.x, 0, content.z});
    if (content.kind == OBSTACLE) {
      BuildObstacle(object);
    } else if (content.kind == DESTROYABLE_OBSTACLE) {
      BuildDestroyableObstacle(object);
    } else if (content.kind == COIN) {
      BuildCoin(object);
    }
  }
}

void BuildBurst(SceneObject& root) {
  platform::render::ParticleSystemConfig config;
  config.name = OBSTACLE_BURST_PREFAB;
  config.main.duration = 1;
  config.main.loop = false;
  config.main.startLifetime = 0.5f;
  // With no steady rate, the particles all come from the single burst of 20.
  config.emission.rateOverTime = 0;
  config.emission.bursts = {platform::render::ParticleBurst{.minCount = 20, .maxCount = 20}};
  root.AddComponent<platform::render::ParticleSystem>()->Configure(config);
}

}  // namespace

void RegisterRoadTemplates(platform::Engine& engine) {
  RegisterRoadTemplates(engine, RoadConfiguration::Load(VANTREL_DATA_DIR "/road.json"));
}

void RegisterRoadTemplates(platform::Engine& engine, const RoadConfiguration& road) {
  for (const auto& block : road.blocks) {
    // The builder runs later, when a block is created, so it captures its own copy of the block's
    // handle and not a reference into the road, which may be gone by then.
    engine.RegisterTemplate(block->name, [block](SceneObject& root) { BuildBlock(root, *block); });
  }
  engine.RegisterTemplate(OBSTACLE_BURST_PREFAB, BuildBurst);
}
