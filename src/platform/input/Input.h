#pragma once

#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace platform::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;  // pixels, origin bottom-left
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The device's gyroscope: gravity in g, rotation rate in rad/s, in the device's frame.
struct Gyroscope {
  bool enabled = false;
  Vector3 gravity{0, -1, 0};
  Vector3 rotationRate;
};

// Touches, motion sensors and orientation of the current device, as the game reads them. The host (or a
// scripted player) sets them between frames; what happened between two frames is seen during the next
// frame: a touch that began is in phase Began, then Stationary or Moved; one that ended stays visible as
// Ended for that frame. The primary pointer is the first touch.
class Input {
 public:
  static int TouchCount();
  // Throws std::out_of_range for an index outside 0..TouchCount()-1.
  static Touch GetTouch(int index);
  static std::vector<Touch> Touches();

  // The primary pointer (button 0): went down, is held, went up during this frame. Other buttons read false.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Where the primary pointer is or was last, in pixels.
  static Vector3 MousePosition();

  static Gyroscope& Gyro();
  // In g.
  static Vector3 Acceleration();
  static DeviceOrientation GetDeviceOrientation();

  // Host side. A finger that is already down is moved instead; an unknown finger is ignored with a warning.
  static void HostTouchDown(int fingerId, Vector2 position);
  static void HostTouchMove(int fingerId, Vector2 position);
  static void HostTouchUp(int fingerId, Vector2 position);
  static void HostSetGravity(Vector3 gravity);
  static void HostSetRotationRate(Vector3 radiansPerSecond);
  static void HostSetAcceleration(Vector3 acceleration);
  static void HostSetDeviceOrientation(DeviceOrientation orientation);
};

}  // namespace platform::input
