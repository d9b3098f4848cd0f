/*
 * Scales the turret's block and cannon toward a goal picked from the local role, one step per
 * frame in a routine. It counts unscaled time, so slowed game time does not stretch it.
 */
#include "combat/CarTurretResize.h"

#include <algorithm>

#include "online/PlayersManager.h"
#include "platform/engine/Time.h"

void CarTurretResize::Start() {
  if (PlayersManager::Instance().IsLocalPlayerDriver()) return;
  goalScale = {1, 1, 1};
  LaunchResizing();
}

void CarTurretResize::LaunchResizing() {
  const bool driver = PlayersManager::Instance().IsLocalPlayerDriver();
  goalScale = driver ? platform::Vector3{DRIVER_SCALE, DRIVER_SCALE, DRIVER_SCALE} : platform::Vector3{1, 1, 1};
  StartRoutine(Resize());
}

platform::Routine CarTurretResize::Resize() {
  float elapsed = 0;
  while (elapsed < RESIZE_DURATION) {
    const float fraction = RESIZE_DURATION * std::min(elapsed, 1.0f);
    for (const auto& part : {turretBlock, turretCannon}) {
      if (!part) continue;
      platform::Transform& transform = part->GetTransform();
      const platform::Vector3 scale = transform.LocalScale();
      // Each step covers a share of the distance left, starting from whatever scale the part has
      // now.
      transform.SetLocalScale(scale + (goalScale - scale) * fraction);
    }
    co_await platform::NextFrame{};
    elapsed += platform::CurrentTime().UnscaledDeltaTime();
  }
}
