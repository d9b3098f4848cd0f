/*
 * Each role change records a target size and a start time, and Update then moves the scale toward
 * that target every frame.
 */
#include "combat/ScaleAnimator.h"

#include <algorithm>

#include "online/PlayersManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Vector3.h"

void ScaleAnimator::OnPlayerStatusChanged() {
  _switchTime = platform::CurrentTime().TimeSinceStart();
  _toFactor = PlayersManager::Instance().IsLocalPlayerShooter() ? shooterScale : driverScale;
}

void ScaleAnimator::Update() {
  const double elapsed = platform::CurrentTime().TimeSinceStart() - _switchTime;
  const float t = std::clamp(static_cast<float>(elapsed) * duration, 0.0f, 1.0f);
  auto& transform = GetTransform();
  // Blends from the current scale, not the one at the switch, so t is a share of the gap still
  // left; at t = 1 the target is met exactly.
  transform.SetLocalScale(platform::Vector3::Lerp(transform.LocalScale(), platform::Vector3{1, 1, 1} * _toFactor, t));
}
