/*
 * Turns the shooter's input into a yaw step each frame and derives the pitch from the height of
 * the copied turret. Update does nothing until Pause(false), on a device whose player is not the
 * shooter, or while a recentering routine runs. That routine drives the yaw back to zero over
 * several frames, whereas ResetRotation straightens the aim at once. Shooting calls are passed to
 * the attached rifle and are ignored when there is none.
 */
#include "combat/FPSController.h"

#include <algorithm>
#include <cmath>

#include "app/settings/SettingsUIController.h"
#include "combat/AutomaticRifle.h"
#include "combat/CopyRotation.h"
#include "online/PlayersManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Math.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/room/ReplicatedTransform.h"

namespace {
platform::DeviceLocal<platform::Ref<FPSController>> firstInstance;
}

platform::Ref<FPSController> FPSController::instance() {
  return firstInstance.Get();
}

void FPSController::Awake() {
  _realtimeTransform = GetComponent<platform::room::ReplicatedTransform>();
  // A later instance leaves the slot alone while the first one is alive.
  if (!firstInstance.Get()) firstInstance.Get() = platform::Ref<FPSController>::FromThis(this);
}

void FPSController::OnDestroy() {
  // Only the instance in the slot clears it, so destroying another one does not remove the active
  // reference.
  if (firstInstance.Get().Get() == this) firstInstance.Get() = {};
}

void FPSController::StartGameplay(const platform::Ref<AutomaticRifle>& automaticRifle) {
  SetAutomaticRifle(automaticRifle);
  ResetRotation();
}

void FPSController::SetAutomaticRifle(const platform::Ref<AutomaticRifle>& automaticRifle) {
  _automaticRifle = automaticRifle;
}

void FPSController::Pause(bool value) {
  _paused = value;
  // Pausing releases the trigger; resuming does not press it again, so shooting needs a new
  // StartShooting.
  if (value) StopShooting();
}

void FPSController::StartShooting() {
  if (_automaticRifle) _automaticRifle->SetShooting(true);
}

void FPSController::StopShooting() {
  if (_automaticRifle) _automaticRifle->SetShooting(false);
}

void FPSController::ResetRotation() {
  GetTransform().SetLocalRotation(platform::Quaternion::Identity());
}

void FPSController::OnSwitch() {
  ResetRotation();
}

void FPSController::RequestOwnerShip() {
  if (_realtimeTransform) _realtimeTransform->SetOwnership();
}

void FPSController::OnRecenterGesture() {
  if (PlayersManager::Instance().IsLocalPlayerShooter()) StartRoutine(RecenterAimCoroutine());
}

void FPSController::Update() {
  // Skipped during recentering because both would write the same yaw and the input would pull
  // against the return.
  if (_paused || _reCentering || !PlayersManager::Instance().IsLocalPlayerShooter()) return;
  RotateBody();
}

void FPSController::RotateBody() {
  float input = xInput ? xInput->Value() : 0;
  // Read each frame, so that a change in the settings during the run aims from the next frame.
  if (SettingsUIController::InvertedShooting()) input = -input;
  // A step per frame, not per second.
  const float step = ClampedInput(input * SettingsUIController::ShootingSensitivity());
  auto& transform = GetTransform();
  transform.SetLocalRotation(transform.LocalRotation() * platform::Quaternion::AngleAxis(step, {0, 1, 0}));
  // At the turret's initial height the rise equals the offset, 0.1; with a distance of 10 the
  // pitch is then about -0.57 degrees. A rise of 1 gives about -5.7.
  if (auto copy = CopyRotation::instance()) {
    // Raised toward the aiming point by the copied turret's height off its reference; never lowered.
    const float rise = copy->GetTransform().Position().y - (CopyRotation::initialY() - AIMING_HEIGHT_OFFSET);
    // asin(|rise| / √(d² + rise²)), kept defined when both are 0.
    const float pitch = -std::atan2(std::fabs(rise), std::fabs(aimingDistance)) * platform::math::RAD2DEG;
    // Keeps the yaw just set and clears the roll.
    transform.SetLocalEulerAngles({pitch, transform.LocalEulerAngles().y, 0});
  }
}

float FPSController::ClampedInput(float step) const {
  float angle = GetTransform().LocalEulerAngles().y + step;
  // Local angles come as 0 to 360, so the left side is mapped to negative values before the
  // comparison: 306 with a step of -0.5 becomes -54.5, inside a cone of 55, while 54 with a step
  // of 2 becomes 56 and is refused.
  if (angle > 180) angle -= 360;
  // A step that would cross the edge is dropped, not shortened.
  return angle > viewAngleSize || angle < -viewAngleSize ? 0 : step;
}

platform::Routine FPSController::RecenterAimCoroutine() {
  _reCentering = true;
  const platform::Vector3 kept = GetTransform().EulerAngles();
  const float rate = 1 / reCenteringDuration;
  float elapsed = 0;
  while (true) {
    const float yaw = GetTransform().EulerAngles().y;
    // The shortest signed turn to yaw 0: from 350 it is +10, from 90 it is 270 and then -90 after
    // the wrap.
    float delta = std::fmod(0 - yaw + 360.0f, 360.0f);
    if (delta > 180) delta -= 360;
    // The fraction applies to the yaw still left, which is read anew each pass, so the turn is not
    // linear. With steps of 0.1, a yaw of 50 goes to 50, 45, then 36. Pitch and roll hold their
    // starting values.
    GetTransform().SetEulerAngles({kept.x, yaw + std::clamp(elapsed, 0.0f, 1.0f) * delta, kept.z});
    co_await platform::NextFrame{};
    // Unscaled time keeps the duration in real seconds even when game time is slowed or stopped.
    elapsed += platform::Device::Current().GetTime().UnscaledDeltaTime() * rate;
    if (elapsed >= 1) break;
  }
  _reCentering = false;
}
