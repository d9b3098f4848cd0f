#include "combat/SwitchCameraManager.h"

#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"

void SwitchCameraManager::ResetCamera(const platform::Ref<platform::camerarig::WaypointPath>& path) {
  if (!_dollyCart) {
    platform::LogError("SwitchCameraManager::ResetCamera : no dolly cart");
    return;
  }
  _dollyCart->path = path;
  _dollyCart->speed = 0;
  _dollyCart->SetPosition(PlayersManager::Instance().IsLocalPlayerDriver() ? path->PathLength() : 0);
}
