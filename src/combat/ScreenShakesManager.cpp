/*
 * Finds the shake entry for a type and role and fires it at that role's camera. Awake registers
 * the instance and Start collects the entries, so a shake asked for before Start finds none and
 * logs an error.
 */
#include "combat/ScreenShakesManager.h"

#include <algorithm>

#include "combat/ScreenShakeImpulseData.h"
#include "online/PlayersManager.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Transform.h"

namespace {
platform::DeviceLocal<platform::Ref<ScreenShakesManager>> instance;
}

platform::Ref<ScreenShakesManager> ScreenShakesManager::Instance() {
  return instance.Get();
}

void ScreenShakesManager::Awake() {
  if (instance.Get()) platform::LogError("Found more than one ScreenShakesManager instance in the scene");
  // A second instance is reported but still takes over.
  instance.Get() = platform::Ref<ScreenShakesManager>::FromThis(this);
}

void ScreenShakesManager::Start() {
  _screenShakesDataList = GetSceneObject().GetComponents<ScreenShakeImpulseData>();
}

void ScreenShakesManager::OnDestroy() {
  // Clears the slot only if this instance still holds it, so destroying a replaced one leaves its
  // successor registered.
  if (instance.Get().Get() == this) instance.Get() = {};
}

void ScreenShakesManager::ImpulseScreenShake(ScreenShakesTypesEnum type, PlayerRole role) {
  if (!PlayersManager::Instance().IsLocalPlayerPlaying()) return;
  const auto entry = std::find_if(_screenShakesDataList.begin(), _screenShakesDataList.end(), [&](const auto& data) {
    return data && data->Type() == type && data->Role() == role;
  });
  if (entry == _screenShakesDataList.end()) {
    platform::LogError("ScreenShakesManager couldn't find a screenshake with this specified type");
    return;
  }
  const ScreenShakeImpulseData& data = **entry;
  platform::Ref<platform::camerarig::VirtualCamera> camera;
  // Any role other than these two leaves the camera empty, and nothing plays.
  if (data.Role() == PlayerRole::Shooting) {
    camera = _cameraShooter;
  } else if (data.Role() == PlayerRole::Driving) {
    camera = _cameraDriver;
  }
  // Silent, since this is a normal case: a shooter's shake does nothing while the shooter's camera
  // isn't live.
  if (!camera || !camera->IsLive() || data.Muted()) return;
  (*entry)->GenerateImpulseAt(camera->GetTransform().Position(), data.Definition().defaultVelocity);
}
