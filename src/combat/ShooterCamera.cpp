/*
 * Makes the tagged gun barrel both the follow and the look-at target of this object's virtual
 * camera.
 */
#include "combat/ShooterCamera.h"

#include "combat/AutomaticRifle.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"

void ShooterCamera::AttachCameraToGunBarrel() {
  auto camera = GetComponent<platform::camerarig::VirtualCamera>();
  auto gunBarrel = GetSceneObject().GetEngine().FindWithTag(AutomaticRifle::GUN_BARREL_TAG);
  // Both are checked before either target is set, so a failed call leaves the camera's targets as
  // they were.
  if (!camera || !gunBarrel) {
    platform::LogError(
        "ShooterCamera::AttachCameraToGunBarrel : needs a virtual camera and an object tagged GunBarrel");
    return;
  }
  camera->SetFollow(gunBarrel);
  camera->SetLookAt(gunBarrel);
}
