#include "combat/CarController.h"

#include "combat/AutomaticRifle.h"
#include "online/PlayersManager.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace {
struct CarEvents {
  platform::Event<platform::Ref<CarController>> newCar;
  platform::Event<bool> healthValueChanged;
  platform::Event<const std::string&> collisionWithDamageSource;
};
platform::DeviceLocal<CarEvents> events;
}  // namespace

platform::Event<platform::Ref<CarController>>& CarController::OnNewCarInstanciatedEvent() {
  return events->newCar;
}

platform::Event<bool>& CarController::OnHealthValueChangedEvent() {
  return events->healthValueChanged;
}

platform::Event<const std::string&>& CarController::OnCollisionWithDamageSourceEvent() {
  return events->collisionWithDamageSource;
}

void CarController::Start() {
  OnNewCarInstanciatedEvent().Invoke(platform::Ref<CarController>::FromThis(this));
}

void CarController::SetStartingColor(PlayerColor color) {
  _startingColor = color;
}

void CarController::AttachShooterCamera(platform::camerarig::VirtualCamera& camera) {
  if (!_automaticRifleController) {
    platform::LogError("CarController::AttachShooterCamera : the car has no rifle");
    return;
  }
  camera.SetFollow(_automaticRifleController->GetSceneObjectRef());
  camera.SetLookAt(_automaticRifleController->GetSceneObjectRef());
}

void CarController::AttachDriverCamera(platform::camerarig::VirtualCamera& camera) {
  camera.SetFollow(GetSceneObjectRef());
  camera.SetLookAt(GetSceneObjectRef());
}

void CarController::RequestOwnerShip() {
  _isLocalPlayerDriver = true;
  if (!Model()) {
    platform::LogError("CarController::RequestOwnerShip : the car has no model");
    return;
  }
  Model()->meta.SetOwnership();
}

void CarController::Pause(bool paused) {
  _paused = paused;
}

void CarController::OnSwitch() {
  _isLocalPlayerDriver = PlayersManager::Instance().IsLocalPlayerDriver();
}
