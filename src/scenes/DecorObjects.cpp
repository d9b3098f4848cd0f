/*
 * Turns decor settings into live objects for a run. ConfigureDecor copies the block sizes onto the
 * landscape controller, makes the block template available on the engine and ties the decor
 * material to the local role, while AddCarSparks gives a car its spark particles and the component
 * that drives them. Neither function checks the DecorConfig it receives, because the range checks
 * sit in Validate. Both look up shared variables in the current GameEventRegistry, so the registry
 * of the right device must be current when they run.
 */
#include "scenes/DecorObjects.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/common/PlayerStatusSo.h"
#include "combat/GyroData.h"
#include "online/PlayersManager.h"
#include "platform/engine/Engine.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "run/LandscapeBlockHandler.h"
#include "run/LandscapeController.h"
#include "run/RoleDependantDecorGoingUp.h"
#include "scenes/SceneConfig.h"

namespace {

using platform::SceneObject;

// Takes the field's name so that both bursts share one check and the message still tells which one
// is bad. Equal counts are fine: 2 and 2 passes, while a minCount of 3 with a maxCount of 2
// throws.
void RequireSparks(const CarAnimation::BurstInfo& burst, const std::string& name) {
  if (burst.minCount < 0 || burst.maxCount < burst.minCount)
    throw std::invalid_argument(name + " counts must satisfy 0 <= minCount <= maxCount");
  // Written as !(x >= 0) and not x < 0 because a NaN compares false either way, and only the
  // negated form rejects it.
  if (!(burst.time >= 0) || !(burst.repeatInterval > 0) || burst.cycleCount < 0)
    throw std::invalid_argument(name + " needs a time >= 0, a repeatInterval > 0 and a cycleCount >= 0");
  if (!(burst.probability >= 0 && burst.probability <= 1))
    throw std::invalid_argument(name + " probability must lie in [0, 1]");
}

void BuildLandscapeBlock(SceneObject& root, const platform::Ref<platform::render::Material>& material) {
  root.AddComponent<LandscapeBlockHandler>();
  root.AddComponent<platform::render::MeshRenderer>()->SetSharedMaterial(material);
}

}  // namespace

void DecorConfig::Validate() const {
  // NaN already fails the comparison. The isfinite test is there for infinity, which is greater
  // than 0.
  if (!(landscapeSize > 0) || !std::isfinite(landscapeSize))
    throw std::invalid_argument("landscapeSize must be positive");
  if (!std::isfinite(distanceToSpawnBlock) || !std::isfinite(distanceToReuseBlock) || !std::isfinite(landscapeHeight))
    throw std::invalid_argument("distanceToSpawnBlock, distanceToReuseBlock and landscapeHeight must be finite");
  RequireSparks(middleTiltSparks, "middleTiltSparks");
  RequireSparks(rightTiltSparks, "rightTiltSparks");
}

DecorConfig DecorConfig::LoadDefault() {
  return LoadSceneConfig<DecorConfig>(VANTREL_DATA_DIR "/decor.json");
}

void ConfigureDecor(LandscapeController& landscape, const DecorConfig& config) {
  landscape._landscapeSize = config.landscapeSize;
  landscape._distanceToSpawnBlock = config.distanceToSpawnBlock;
  landscape._distanceToReuseBlock = config.distanceToReuseBlock;
  landscape._landscapeHeight = config.landscapeHeight;
  landscape._prefab = LANDSCAPE_BLOCK_PREFAB;

  // One material for every block of the device, whose shader scrolls the decor up while the local player drives.
  const auto shader =
      std::make_shared<platform::render::Shader>(platform::render::Shader{"Qyr/Decor", {{"_IsDecorGoingUp"}}});
  const auto material = platform::render::Material::Create("Decor", shader);
  platform::Engine& engine = landscape.GetSceneObject().GetEngine();
  // The template function captures the material by value because it runs later, whenever a block
  // is made, after this function has returned.
  if (!engine.HasTemplate(LANDSCAPE_BLOCK_PREFAB))
    engine.RegisterTemplate(LANDSCAPE_BLOCK_PREFAB,
                            [material](SceneObject& root) { BuildLandscapeBlock(root, material); });

  auto goingUp = landscape.GetSceneObject().AddComponent<RoleDependantDecorGoingUp>();
  goingUp->materials = {material};
  auto& role = platform::gameevents::GameEventRegistry::Current().GetVariable<PlayerStatusSo>(
      PlayersManager::LOCAL_ROLE_VARIABLE);
  // Subscribed after the materials are set, so a role change cannot reach the component while its
  // list is still empty.
  role.OnValueChanged.Subscribe(goingUp.Get(), &RoleDependantDecorGoingUp::ToggleGoingUp);
}

void AddCarSparks(SceneObject& car, const DecorConfig& config) {
  platform::render::ParticleSystemConfig sparks;
  sparks.name = "TiltDraggingSparks";
  sparks.main.duration = 1;
  sparks.main.loop = true;
  sparks.main.playOnAwake = false;
  sparks.main.startLifetime = 0.3f;
  // With no rate over time and no play on awake, the system emits nothing by itself. The two
  // bursts handed to CarAnimation below supply the sparks.
  sparks.emission.rateOverTime = 0;
  auto system = SceneObject::Create("TiltDraggingSparks", platform::Ref<SceneObject>::FromThis(&car))
                    ->AddComponent<platform::render::ParticleSystem>();
  system->Configure(sparks);
  auto animation = car.AddComponent<CarAnimation>();
  // Keeps the address of the registry's variable and not its present value, so the tilt can be
  // read as it changes. The registry's variable must therefore outlive this component.
  animation->inputX =
      &platform::gameevents::GameEventRegistry::Current().GetVariable<platform::gameevents::FloatVariable>(
          GyroData::DRIVER_INPUT_ON_X);
  animation->damageTiltDraggingVFX = system;
  animation->burstInfoMiddleTilt = config.middleTiltSparks;
  animation->burstInfoRightTilt = config.rightTiltSparks;
}
