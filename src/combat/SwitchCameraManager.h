#pragma once

#include "platform/camerarig/DollyCart.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/camerarig/WaypointPath.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

// At a role switch, flies the transition camera along the path the car carries, from the shooter's view
// (path position 0) to the driver's (the path's end) or back, and reports the end of the flight.
class SwitchCameraManager : public platform::Component {
 public:
  static constexpr float Epsilon = 0.001f;
  // Above the role cameras during the flight, below every camera otherwise.
  static constexpr int FLIGHT_PRIORITY = 12;
  static constexpr int RESTING_PRIORITY = -1;

  // Editor values.
  platform::Ref<platform::camerarig::VirtualCamera> transitionCamera;
  float baseTransitionSpeed = 1;  // path units per second at curve value 1
  // Speed factors over the flight's progress (0 at its start, 1 at its end).
  platform::AnimationCurve driverToShooterCurve;
  platform::AnimationCurve shooterToDriverCurve;
  float fOVBase = 60;  // degrees, at both ends
  float fOVWhileDriverToShooter = 60;
  float fOVWhileShooterToDriver = 60;

  // The cart on this object, found when it wakes; it carries the transition camera.
  platform::Ref<platform::camerarig::DollyCart> _dollyCart;

  // Binds the path, stops the cart and rests it at the path's end on the driver's device, its start on the other.
  void ResetCamera(const platform::Ref<platform::camerarig::WaypointPath>& path);
  // Starts the flight toward the local role's end; nothing unless the local player is playing.
  void TriggerSwitchTransitionAnimation();
  bool Transitioning() const { return _transitioning; }

  // Raised once at the end of each flight.
  platform::Event<> OnSwitchTransitionAnimationDoneEvent;

  void Awake() override;
  void Update() override;

 private:
  void Fly(bool towardDriver);
  void Arrive(bool towardDriver);

  float _pathLength = 0;  // waypoints − 1
  platform::Ref<platform::camerarig::WaypointPath> _path;
  bool _transitioning = false;
};
