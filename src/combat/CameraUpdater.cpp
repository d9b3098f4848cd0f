/*
 * Looks up the brain once and then drives it every LateUpdate, doing nothing when the object has
 * none.
 */
#include "combat/CameraUpdater.h"

void CameraUpdater::Awake() {
  _brain = GetComponent<platform::camerarig::CameraBrain>();
}

void CameraUpdater::LateUpdate() {
  if (_brain) _brain->UpdateCameras();
}
