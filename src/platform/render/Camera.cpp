/*
 * Finds the main camera and converts between world points and screen pixels. Both conversions use
 * the same half-angle tangent and aspect ratio, with -1 to 1 spanning the screen on each axis, so
 * a change to one must be mirrored in the other.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Screen.h"

namespace platform::render {

Ref<Camera> Camera::Main() {
  Ref<Camera> found;
  CurrentEngine().ForEachObject([&](SceneObject& object) {
    // The walk visits every object, so once a camera is found the remaining visits return at once.
    if (found || !object.CompareTag("MainCamera") || !object.ActiveInHierarchy()) return;
    for (auto& camera : object.GetComponents<Camera>()) {
      if (camera->Enabled()) {
        found = camera;
        return;
      }
    }
  });
  return found;
}

int Camera::PixelWidth() const {
  return Screen::Width();
}
int Camera::PixelHeight() const {
  return Screen::Height();
}
float Camera::Aspect() const {
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}
Vector3 Camera::Forward() const {
  return GetTransform().Forward();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& transform = GetTransform();
  Vector3 local = transform.Rotation().Inverse() * (world - transform.Position());
  float tanHalf = std::tan(fieldOfView * 0.5f * math::DEG2RAD);
  float depth = local.z;
  // A point on the camera plane has no projection; keep it finite.
  float safeDepth = std::fabs(depth) < 1e-6f ? 1e-6f : depth;
  // At depth 1, a local x of tanHalf times the aspect gives 1, which maps to the right edge.
  float ndcX = local.x / (safeDepth * tanHalf * Aspect());
  float ndcY = local.y / (safeDepth * tanHalf);
  return {(ndcX + 1) * 0.5f * static_cast<float>(PixelWidth()), (ndcY + 1) * 0.5f * static_cast<float>(PixelHeight()),
          depth};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
  const Transform& transform = GetTransform();
  float tanHalf = std::tan(fieldOfView * 0.5f * math::DEG2RAD);
  float ndcX = screenPoint.x / static_cast<float>(PixelWidth()) * 2 - 1;
  float ndcY = screenPoint.y / static_cast<float>(PixelHeight()) * 2 - 1;
  Vector3 local{ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1};
  Quaternion rotation = transform.Rotation();
  Ray ray;
  ray.direction = (rotation * local).Normalized();
  // local has z equal to 1, so scaling it by the near distance lands on the near plane; the
  // normalized direction would fall short off-centre.
  ray.origin = transform.Position() + rotation * (local * nearClipPlane);
  return ray;
}

}  // namespace platform::render
