/*
 * Runs the camera flight between the two role views by steering the speed of a dolly cart.
 * ResetCamera binds the path and rests the cart, TriggerSwitchTransitionAnimation raises the flag,
 * and Update then flies each frame until the cart reaches the local role's end. The destination is
 * read from the current role every frame, so the role should have changed before the flight is
 * triggered.
 */
#include "combat/SwitchCameraManager.h"

#include "app/audio/AudioManager.h"
#include "app/audio/SFXInGameEvents.h"
#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void SwitchCameraManager::Awake() {
  _dollyCart = GetComponent<platform::camerarig::DollyCart>();
  if (!_dollyCart) platform::LogError("SwitchCameraManager::Awake : no dolly cart on " + Name());
}

void SwitchCameraManager::ResetCamera(const platform::Ref<platform::camerarig::WaypointPath>& path) {
  if (!_dollyCart || !path) {
    platform::LogError("SwitchCameraManager::ResetCamera : no dolly cart or no path");
    return;
  }
  _path = path;
  _dollyCart->path = path;
  _dollyCart->speed = 0;
  _pathLength = path->PathLength();
  // Rests at the current role's end, which is where the next flight, toward the other role,
  // begins.
  _dollyCart->SetPosition(PlayersManager::Instance().IsLocalPlayerDriver() ? _pathLength : 0);
}

void SwitchCameraManager::TriggerSwitchTransitionAnimation() {
  if (!PlayersManager::Instance().IsLocalPlayerPlaying()) return;
  _transitioning = true;
  // Lifts the transition camera above the role cameras until Arrive lowers it again.
  if (transitionCamera) transitionCamera->SetPriority(FLIGHT_PRIORITY);
  auto audio = AudioManager::Instance();
  auto sounds = SFXInGameEvents::instance();
  if (audio && sounds) audio->PlayOneShot(sounds->switchTransition, GetTransform().Position());
}

void SwitchCameraManager::Update() {
  if (!_transitioning || !_path || !_dollyCart || !PlayersManager::Instance().IsLocalPlayerPlaying()) return;
  const bool towardDriver = PlayersManager::Instance().IsLocalPlayerDriver();
  const float position = _dollyCart->Position();
  // Checked first, so that a path without length never divides by it.
  if (towardDriver ? position > _pathLength - Epsilon : position < Epsilon) {
    Arrive(towardDriver);
    return;
  }
  Fly(towardDriver);
}

void SwitchCameraManager::Fly(bool towardDriver) {
  const float progress = _dollyCart->Position() / _pathLength;
  // The cart runs on scaled time: dividing by the scale keeps the flight's real length. At scale 0 it holds.
  const float timeScale = platform::CurrentTime().TimeScale();
  // Toward the shooter the position falls to 0, so the curve is read at 1 - progress and the speed
  // is negative. At position 3 of 4, progress is 0.75 and the curve is read at 0.25.
  const float curve =
      towardDriver ? shooterToDriverCurve.Evaluate(progress) : -driverToShooterCurve.Evaluate(1 - progress);
  // With curve 1, base speed 2 and time scale 0.5 the speed is 4, which still covers 2 units per
  // real second.
  _dollyCart->speed = timeScale > 0 ? curve * baseTransitionSpeed / timeScale : 0;

  if (!transitionCamera) return;
  const float t = platform::math::Clamp(progress, 0.0f, 1.0f);
  const float middle = towardDriver ? fOVWhileShooterToDriver : fOVWhileDriverToShooter;
  const bool firstHalf = towardDriver ? progress <= 0.5f : progress < 0.5f;
  // The view moves toward the middle value and back. With base 60 and middle 80 both formulas give
  // 70 at the halfway point, so it doesn't jump there.
  transitionCamera->SetFieldOfView(firstHalf ? fOVBase + t * (middle - fOVBase) : middle + t * (fOVBase - middle));
}

void SwitchCameraManager::Arrive(bool towardDriver) {
  if (transitionCamera) transitionCamera->SetFieldOfView(fOVBase);
  // Cleared before the event, so listeners already see Transitioning() as false.
  _transitioning = false;
  OnSwitchTransitionAnimationDoneEvent.Invoke();
  if (transitionCamera) transitionCamera->SetPriority(RESTING_PRIORITY);
  _dollyCart->speed = 0;
  // Arrival is accepted within Epsilon or past the end, so the cart is put exactly on it.
  _dollyCart->SetPosition(towardDriver ? _pathLength : 0);
}
