/*
 * Keeps a target scale and a switch time, which Update uses to ease the turret toward the current
 * role's size.
 */
#include "combat/TurretScaleAnimator.h"

#include <algorithm>

#include "online/PlayersManager.h"
#include "platform/engine/Time.h"

void TurretScaleAnimator::Start() {
  _toScale = GetTransform().LocalScale();
  // Sets the target for the role held at start, without waiting for a change.
  OnPlayerStatusChanged();
}

void TurretScaleAnimator::OnPlayerStatusChanged() {
  _switchTime = platform::CurrentTime().TimeSinceStart();
  _toScale = PlayersManager::Instance().IsLocalPlayerShooter() ? shooterScale : driverScale;
}

void TurretScaleAnimator::Update() {
  const double elapsed = platform::CurrentTime().TimeSinceStart() - _switchTime;
  // A duration of 0 goes at once rather than dividing by it.
  const float t = duration > 0 ? std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f) : 1.0f;
  auto& transform = GetTransform();
  // Starts from the current scale, so t is applied to the remaining gap each frame.
  transform.SetLocalScale(platform::Vector3::Lerp(transform.LocalScale(), _toScale, t));
}
