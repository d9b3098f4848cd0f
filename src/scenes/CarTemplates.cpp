#include "scenes/CarTemplates.h"

#include "combat/AutomaticRifle.h"
#include "combat/CarController.h"
#include "platform/camerarig/WaypointPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "progression/GarageCarConfigs.h"
#include "scenes/CombatTemplates.h"

namespace {

using platform::Ref;
using platform::SceneObject;

void BuildCar(SceneObject& root) {
  // Moved by code, never by the physics; its trigger meets the road's coins and obstacles.
  root.AddComponent<platform::physics::Rigidbody>()->isKinematic = true;
  auto box = root.AddComponent<platform::physics::BoxCollider>();
  box->isTrigger = true;
  box->center = {0, 0.75f, 0};
  box->size = {2, 1.5f, 4};

  const auto self = Ref<SceneObject>::FromThis(&root);
  auto rifleObject = SceneObject::Create("Rifle", self);
  rifleObject->GetTransform().SetLocalPosition({0, 1.6f, -0.4f});
  auto rifle = rifleObject->AddComponent<AutomaticRifle>();
  DressRifle(*rifleObject, LoadCombatConfig());

  // The switch camera's flight: from the turret (the shooter's view) to behind the car (the driver's).
  auto path = SceneObject::Create("CameraPath", self)->AddComponent<platform::camerarig::WaypointPath>();
  path->waypoints = {{0, 2.5f, -1}, {0, 5, -4}, {0, 3, -8}};

  auto car = root.AddComponent<CarController>();
  car->_automaticRifleController = rifle;
}

}  // namespace

void RegisterCarTemplates(platform::Engine& engine, const GarageCarConfigs& cars) {
  for (const auto& car : cars.CarConfigs) {
    if (car.GameplayPrefab.empty() || engine.HasTemplate(car.GameplayPrefab)) continue;
    engine.RegisterTemplate(car.GameplayPrefab, BuildCar);
  }
}
