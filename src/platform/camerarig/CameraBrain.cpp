/*
 * Collects the enabled virtual cameras, updates their poses, picks one and copies its view onto
 * this object.
 */
#include "platform/camerarig/CameraBrain.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace platform::camerarig {

void CameraBrain::LateUpdate() {
  if (!manualUpdate) UpdateCameras();
}

void CameraBrain::UpdateCameras() {
  std::vector<Ref<VirtualCamera>> cameras;
  GetSceneObject().GetEngine().ForEachObject([&](SceneObject& object) {
    for (auto& camera : object.GetComponents<VirtualCamera>()) {
      // Cleared on disabled cameras too, so one that was live before being disabled does not still
      // report itself live.
      camera->live_ = false;
      if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
  });
  Ref<VirtualCamera> best;
  for (auto& camera : cameras) {
    camera->UpdatePose();
    if (!best || camera->Priority() > best->Priority() ||
        (camera->Priority() == best->Priority() && camera->enableStamp_ > best->enableStamp_)) {
      best = camera;
    }
  }
  live_ = best;
  // With no enabled camera the main camera keeps its last pose and field of view.
  if (!best) return;
  best->live_ = true;
  const Transform& pose = best->GetTransform();
  // The shake goes only into this object's position, never the virtual camera's, so it cannot
  // build up from frame to frame.
  GetTransform().SetPositionAndRotation(pose.Position() + best->ShakeOffset(), pose.Rotation());
  if (auto main = GetComponent<render::Camera>()) main->fieldOfView = best->FieldOfView();
}

}  // namespace platform::camerarig
