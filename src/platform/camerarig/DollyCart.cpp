/*
 * Update and outside callers both move the cart through SetPosition, which clamps the position
 * before placing the object. Without a path it resets to 0 and leaves the object where it is.
 */
#include "platform/camerarig/DollyCart.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform::camerarig {

void DollyCart::SetPosition(float position) {
  if (!path) {
    position_ = 0;
    return;
  }
  position_ = path->ClampPosition(position);
  GetTransform().SetPosition(path->EvaluatePosition(position_));
}

void DollyCart::Update() {
  SetPosition(position_ + speed * static_cast<float>(CurrentTime().ScaledDelta()));
}

}  // namespace platform::camerarig
