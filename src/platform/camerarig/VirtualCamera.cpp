/*
 * Computes a virtual camera's pose from its dolly, follow target and look-at target, and stamps
 * each enabling for CameraBrain. The brain calls UpdatePose on enabled cameras, then adds the
 * chosen one's ShakeOffset to the main camera.
 */
#include "platform/camerarig/VirtualCamera.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/camerarig/ImpulseListener.h"
#include "platform/camerarig/TrackedDolly.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Transform.h"

namespace platform::camerarig {
namespace {
DeviceStatic<std::uint64_t> enableCounter{0};
}  // namespace

void VirtualCamera::SetFollow(const Ref<SceneObject>& target) {
  follow_ = target;
  // The offset is taken once, here, so moving the camera by hand later does not change where it
  // follows.
  if (target) followOffset_ = GetTransform().Position() - target->GetTransform().Position();
}

void VirtualCamera::SetFieldOfView(float degrees) {
  if (!std::isfinite(degrees) || degrees <= 0 || degrees >= 180) {
    throw std::invalid_argument("VirtualCamera : field of view must be in (0, 180) degrees, got " +
                                std::to_string(degrees));
  }
  fieldOfView_ = degrees;
}

Vector3 VirtualCamera::ShakeOffset() const {
  auto listener = GetComponent<ImpulseListener>();
  return listener && listener->IsActiveAndEnabled() ? listener->Offset() : Vector3::Zero();
}

void VirtualCamera::UpdatePose() {
  Transform& transform = GetTransform();
  auto dolly = GetComponent<TrackedDolly>();
  // A usable dolly wins over the follow target; one that is disabled or has no path falls through
  // to following.
  if (dolly && dolly->Enabled() && dolly->Path()) {
    transform.SetPosition(dolly->Path()->EvaluatePosition(dolly->PathPosition()));
  } else if (follow_) {
    transform.SetPosition(follow_->GetTransform().Position() + followOffset_);
  }
  if (lookAt_) {
    // Reads the position set just above, so turning must come after moving.
    Vector3 toTarget = lookAt_->GetTransform().Position() - transform.Position();
    // A target at the camera's own position gives no direction, so the rotation stays.
    if (toTarget.SqrMagnitude() > 0) transform.SetRotation(Quaternion::LookRotation(toTarget));
  }
}

void VirtualCamera::OnEnable() {
  // Counted up before use, so stamps start at 1 and enabling a camera again makes it the newest in
  // a tie.
  enableCounter = enableCounter + 1;
  enableStamp_ = enableCounter;
}

}  // namespace platform::camerarig
