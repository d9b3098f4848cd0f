#include "scenes/RoadTemplates.h"

#include <memory>

#include "app/common/PlayerStatusSo.h"
#include "online/PlayersManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/physics/BoxCollider.h"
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

constexpr const char* OBSTACLE = "Obstacle";
constexpr const char* DESTROYABLE_OBSTACLE = "DestroyableObstacle";
constexpr platform::Vector3 OBSTACLE_SIZE{2, 2, 2};

void BuildObstacle(const Ref<SceneObject>& object) {
  object->AddComponent<platform::physics::BoxCollider>()->size = OBSTACLE_SIZE;
  object->AddComponent<platform::render::MeshRenderer>();
  object->AddComponent<ObstacleHider>()->playerStatus =
      &platform::gameevents::GameEventRegistry::Current().GetVariable<PlayerStatusSo>(
          PlayersManager::LOCAL_ROLE_VARIABLE);
}

void BuildDestroyableObstacle(const Ref<SceneObject>& object) {
  auto trigger = object->AddComponent<platform::physics::BoxCollider>();
  trigger->size = OBSTACLE_SIZE;
  trigger->isTrigger = true;
  object->AddComponent<DestroyableObstacleHandler>()->_explosionPrefab = OBSTACLE_BURST_PREFAB;
  SceneObject::Create("Crate", object)->AddComponent<platform::render::MeshRenderer>();
}

void BuildBlock(SceneObject& root, const BlockTemplate& block) {
  root.AddComponent<BlockHandler>()->_size = block.size;
  const auto rootRef = Ref<SceneObject>::FromThis(&root);
  for (const auto& content : block.contents) {
    auto object = SceneObject::Create(content.kind, rootRef);
    object->GetTransform().SetLocalPosition({content.x, 0, content.z});
    if (content.kind == OBSTACLE) {
      BuildObstacle(object);
    } else if (content.kind == DESTROYABLE_OBSTACLE) {
      BuildDestroyableObstacle(object);
    }
  }
}

void BuildBurst(SceneObject& root) {
  platform::render::ParticleSystemConfig config;
  config.name = OBSTACLE_BURST_PREFAB;
  config.main.duration = 1;
  config.main.loop = false;
  config.main.startLifetime = 0.5f;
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
    engine.RegisterTemplate(block->name, [block](SceneObject& root) { BuildBlock(root, *block); });
  }
  engine.RegisterTemplate(OBSTACLE_BURST_PREFAB, BuildBurst);
}
