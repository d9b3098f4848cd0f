/*
 * Assembles the shared car in code and registers it as an engine template under the cars' gameplay
 * template names. Registration loads the tuning and the decor once; each registered builder keeps
 * shared, read-only access to them and calls BuildCar on the root it is given. BuildCar works from
 * parts to their users: physics, meshes and gun come first, then the material holder, health and
 * damage looks, then CarController, which receives several of the earlier pieces. The event
 * variables are looked up in the GameEventRegistry that is current when a car is built, not when
 * its template is registered.
 */
#include "scenes/CarTemplates.h"

#include <memory>

#include "app/common/PlayerStatusSo.h"
#include "combat/AutomaticRifle.h"
#include "combat/CarBlinker.h"
#include "combat/CarColliderLayerSwapper.h"
#include "combat/CarController.h"
#include "combat/CarHealth.h"
#include "combat/CarMaterialDamageManager.h"
#include "combat/CarTurretResize.h"
#include "combat/CopyRotation.h"
#include "combat/GyroData.h"
#include "combat/HalftoneCarColorSwapper.h"
#include "combat/PlayerCarMaterialHolder.h"
#include "combat/VFXDamageManager.h"
#include "online/PlayersManager.h"
#include "platform/camerarig/WaypointPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "progression/GarageCarConfigs.h"
#include "scenes/CarConfig.h"
#include "scenes/CombatTemplates.h"
#include "scenes/DecorObjects.h"
#include "scenes/SceneConfig.h"

namespace {

using platform::Ref;
using platform::SceneObject;
namespace render = platform::render;

// Makes a new shader description on each call. BuildCar calls it once per car and passes the
// result to both meshes, so body and turret share one property list.
std::shared_ptr<const render::Shader> CarShader() {
  using Type = render::ShaderPropertyType;
  // Only the gradient start names its type; the other entries rely on the default type of a shader
  // property.
  return std::make_shared<render::Shader>(render::Shader{"Qyr/HalftoneCar",
                                                         {{"_TextureBlink"},
                                                          {"_SweepTransition"},
                                                          {"_StarsTransition"},
                                                          {"_CleanOrDamaged"},
                                                          {"_Transition"},
                                                          {"_PlayerColorSwap"},
                                                          {"_BorderColorSwap"},
                                                          {"_GradientStartPosition", Type::Vector}}});
}

// Each part gets a material of its own over the shared shader, so a value set on the body's
// material does not have to show on the turret.
Ref<render::MeshRenderer> Mesh(const std::string& name, const Ref<SceneObject>& parent,
                               const std::shared_ptr<const render::Shader>& shader) {
  auto renderer = SceneObject::Create(name, parent)->AddComponent<render::MeshRenderer>();
  renderer->SetSharedMaterial(render::Material::Create(name, shader));
  return renderer;
}

// One recipe for two kinds of smoke. Looping: 20 particles a second living 0.8 s, so about 16 are
// alive at once when it runs steadily. Not looping: no steady rate, just a burst of exactly 40.
// With playOnAwake off, a system waits until something plays it.
Ref<render::ParticleSystem> Smoke(const std::string& name, const Ref<SceneObject>& parent, bool loop) {
  render::ParticleSystemConfig config;
  config.name = name;
  config.main.duration = loop ? 1.0f : 1.5f;
  config.main.loop = loop;
  config.main.playOnAwake = false;
  config.main.startLifetime = 0.8f;
  config.emission.rateOverTime = loop ? 20.0f : 0.0f;
  if (!loop) config.emission.bursts = {render::ParticleBurst{.minCount = 40, .maxCount = 40}};
  auto system = SceneObject::Create(name, parent)->AddComponent<render::ParticleSystem>();
  system->Configure(config);
  return system;
}

// The part of the car operated by one role: the body by the driver, the turret by the shooter.
void AddColorSwapper(const Ref<render::MeshRenderer>& part, PlayerRole operatedBy,
                     const Ref<PlayerCarMaterialHolder>& holder, const Ref<SceneObject>& turretBase) {
  // The swapper sits on the part's own object, not on the car's root, so the body and the turret
  // each carry one for their role.
  auto swapper = part->GetSceneObject().AddComponent<HalftoneCarColorSwapper>();
  swapper->operatedBy = operatedBy;
  swapper->meshRenderer = part;
  swapper->carMaterialHolder = holder;
  swapper->matInfos = {{0, 1}};
  swapper->turretBase = turretBase;
}

// The order of the steps matters: later components are handed references to objects and components
// made earlier, so moving a block up can leave it without what it refers to.
void BuildCar(SceneObject& root, const CarConfig& config, const DecorConfig& decor) {
  // Moved by code, never by the physics; its trigger meets the road's coins and obstacles.
  root.AddComponent<platform::physics::Rigidbody>()->isKinematic = true;
  auto box = root.AddComponent<platform::physics::BoxCollider>();
  box->isTrigger = true;
  // The centre is half the height, so the box stands on the root's origin: y runs from 0 to 1.5, x
  // from -1 to 1 and z from -2 to 2.
  box->center = {0, 0.75f, 0};
  box->size = {2, 1.5f, 4};
  // The swapper gets the address of the registry's variable instead of a copy of the role held at
  // build time.
  root.AddComponent<CarColliderLayerSwapper>()->playerStatus =
      &platform::gameevents::GameEventRegistry::Current().GetVariable<PlayerStatusSo>(
          PlayersManager::LOCAL_ROLE_VARIABLE);

  // The helpers take their parent as a Ref, while a builder receives a plain reference to the
  // root.
  const auto self = Ref<SceneObject>::FromThis(&root);
  const auto shader = CarShader();
  auto body = Mesh("Body", self, shader);
  auto turretBase = SceneObject::Create("TurretBase", self);
  turretBase->GetTransform().SetLocalPosition({0, 1.2f, -0.4f});
  // The turret and its gun take the shooter's aim.
  turretBase->AddComponent<CopyRotation>();
  auto turret = Mesh("Turret", turretBase, shader);

  auto rifleObject = SceneObject::Create("Rifle", turretBase);
  // Level with the turret's centre: a shot at rest, aimed a little down, crosses the body of a robot behind
  // the car from where it appears to where it closes in.
  rifleObject->GetTransform().SetLocalPosition({0, 0, 0});
  // The shooter sits facing the enemies, which come from behind the car: the aim's straight ahead is the
  // turret's and the gun's half turn.
  for (const auto& part : {turret->GetSceneObjectRef(), rifleObject})
    part->GetTransform().SetLocalRotation(platform::Quaternion::Euler(0, 180, 0));
  // Kept in a local because CarController is given this same rifle further down.
  auto rifle = rifleObject->AddComponent<AutomaticRifle>();
  DressRifle(*rifleObject, LoadCombatConfig());

  // The turret is built at the driver's size; the shooter's device brings it to its own.
  auto resize = root.AddComponent<CarTurretResize>();
  resize->turretBlock = turret->GetSceneObjectRef();
  resize->turretCannon = rifleObject;
  // The scale goes on the two parts and not on their common parent, so TurretBase keeps its own
  // scale.
  for (const auto& part : {resize->turretBlock, resize->turretCannon}) {
    const float scale = CarTurretResize::DRIVER_SCALE;
    part->GetTransform().SetLocalScale({scale, scale, scale});
  }

  // The switch camera's flight: from the turret (the shooter's view) to behind the car (the driver's).
  auto path = SceneObject::Create("CameraPath", self)->AddComponent<platform::camerarig::WaypointPath>();
  // The path climbs from 2.5 to 5 while moving back, then sinks to 3 at 8 units behind the car's
  // origin.
  path->waypoints = {{0, 2.5f, -1}, {0, 5, -4}, {0, 3, -8}};

  // The two colour swappers, the blinker and the damage look all receive this one holder, so they
  // work on the same lists of meshes.
  auto holder = root.AddComponent<PlayerCarMaterialHolder>();
  holder->_carMeshes = {body};
  holder->_turretMeshes = {turret};
  AddColorSwapper(body, PlayerRole::Driving, holder, turretBase);
  AddColorSwapper(turret, PlayerRole::Shooting, holder, turretBase);

  // Health and the blink come before the car, which takes them when it wakes.
  auto health = root.AddComponent<CarHealth>();
  health->_maxHealth = config._maxHealth;
  health->_damageCooldownDuration = config._damageCooldownDuration;
  health->_regenDuration = config._regenDuration;
  root.AddComponent<CarBlinker>()->_carMaterialHolder = holder;
  // This and the smoke manager below are kept in locals, as CarController needs both.
  auto damageLook = root.AddComponent<CarMaterialDamageManager>();
  damageLook->carMaterialHolder = holder;
  auto smoke = root.AddComponent<VFXDamageManager>();
  smoke->_driverDmgVFX = Smoke("DriverDamageSmoke", self, true);
  smoke->_shooterDmgVFX = Smoke("ShooterDamageSmoke", self, true);
  smoke->_damageTiltDraggingVFX = Smoke("TiltDraggingSmoke", self, true);

  auto car = root.AddComponent<CarController>();
  // The steering value is reached through a shared variable found by name, so the car needs no
  // reference to the object that writes it.
  car->_xInput = &platform::gameevents::GameEventRegistry::Current().GetVariable<platform::gameevents::FloatVariable>(
      GyroData::DRIVER_INPUT_ON_X);
  car->_roadWidthClamp = config._roadWidthClamp;
  car->_xSpeed = config._xSpeed;
  car->_carMaxTilt = config._carMaxTilt;
  car->_obstacleFilterTag = config._obstacleFilterTag;
  car->_bossLaserFilterTag = config._bossLaserFilterTag;
  // The one system here built with loop off: a single burst, unlike the three damage smokes.
  car->_deathExplosion = Smoke("DeathExplosion", self, false);
  car->_carMaterialDamageManager = damageLook;
  car->_VFXDamageManager = smoke;
  car->_automaticRifleController = rifle;
  car->_networkSmoothingMovementConfig = config._networkSmoothingMovementConfig;
  AddCarSparks(root, decor);
}

}  // namespace

void RegisterCarTemplates(platform::Engine& engine, const GarageCarConfigs& cars) {
  // Held by shared_ptr because the registered builders outlive this function and share the one
  // loaded copy.
  const auto config = std::make_shared<const CarConfig>(LoadSceneConfig<CarConfig>(VANTREL_DATA_DIR "/car.json"));
  const auto decor = std::make_shared<const DecorConfig>(DecorConfig::LoadDefault());
  for (const auto& car : cars.CarConfigs) {
    // Skips cars without a template name and names already taken. If two cars name the same
    // template, the first registers it and the second is passed over; a repeated call likewise
    // leaves the earlier builder and its config in place.
    if (car.GameplayPrefab.empty() || engine.HasTemplate(car.GameplayPrefab)) continue;
    // The captures copy the two pointers, not the configs. The car entry itself is not captured,
    // so the templates registered here are all built alike and differ only in name.
    engine.RegisterTemplate(car.GameplayPrefab,
                            [config, decor](SceneObject& root) { BuildCar(root, *config, *decor); });
  }
}
