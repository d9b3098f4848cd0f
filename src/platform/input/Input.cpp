/*
 * Keeps the touches and sensor readings of the current device in one state, which the Host
 * functions write and the others read. A finger that goes down while no other is primary becomes
 * the primary pointer, and the mouse functions report on it. When an engine frame ends, finished
 * touches are dropped and the marks that last one frame are cleared.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"

namespace platform::input {
namespace {

struct InputState {
  std::vector<Touch> touches;
  Vector2 lastPrimaryPosition;
  bool primaryDown = false;
  bool primaryUp = false;
  // Negative means that no finger is primary, so finger ids from the host have to be zero or more.
  int primaryFinger = -1;
  Gyroscope gyro;
  Vector3 acceleration{0, -1, 0};
  DeviceOrientation orientation = DeviceOrientation::Portrait;

  // The handler captures this, so the state has to stay at one address for as long as the handler
  // can run.
  InputState() {
    // What a frame saw is cleared once that frame ends.
    CurrentEngine().OnEndOfFrame.Subscribe([this] { EndFrame(); });
  }

  void EndFrame() {
    // Done before the loop, which would otherwise turn an ended touch back into a stationary one.
    std::erase_if(touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = {};
    }
    primaryDown = false;
    primaryUp = false;
  }

  // Finds only a finger that is still down. One lifted and put down again within a frame has two
  // entries, and skipping the ended one leads to the live one.
  Touch* Find(int fingerId) {
    for (auto& touch : touches) {
      if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
        return &touch;
    }
    return nullptr;
  }
};

DeviceLocal<InputState> state;

}  // namespace

int Input::TouchCount() {
  return static_cast<int>(state->touches.size());
}

Touch Input::GetTouch(int index) {
  const auto& touches = state->touches;
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw std::out_of_range("Input::GetTouch : no touch " + std::to_string(index) + " (" +
                            std::to_string(touches.size()) + " touches)");
  return touches[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::Touches() {
  return state->touches;
}

bool Input::GetMouseButtonDown(int button) {
  return button == 0 && state->primaryDown;
}

bool Input::GetMouseButton(int button) {
  // After a press and release within one frame this is false, while the down and up flags are both
  // true.
  return button == 0 && state->primaryFinger >= 0;
}

bool Input::GetMouseButtonUp(int button) {
  return button == 0 && state->primaryUp;
}

Vector3 Input::MousePosition() {
  Vector2 p = state->lastPrimaryPosition;
  return {p.x, p.y, 0};
}

Gyroscope& Input::Gyro() {
  return state->gyro;
}

Vector3 Input::Acceleration() {
  return state->acceleration;
}

DeviceOrientation Input::GetDeviceOrientation() {
  return state->orientation;
}

void Input::HostTouchDown(int fingerId, Vector2 position) {
  InputState& s = *state;
  if (s.Find(fingerId) != nullptr) {
    HostTouchMove(fingerId, position);
    return;
  }
  s.touches.push_back(Touch{fingerId, position, {}, TouchPhase::Began});
  // A second finger stays secondary even after the primary one lifts; the next finger to go down
  // takes over instead.
  if (s.primaryFinger < 0) {
    s.primaryFinger = fingerId;
    s.primaryDown = true;
    s.lastPrimaryPosition = position;
  }
}

void Input::HostTouchMove(int fingerId, Vector2 position) {
  InputState& s = *state;
  Touch* touch = s.Find(fingerId);
  if (touch == nullptr) {
    Device::Current().GetLog().Warning("Input::HostTouchMove : finger " + std::to_string(fingerId) +
                                       " is not down; ignored");
    return;
  }
  // Several moves in one frame add up: x from 10 to 14 and then to 20 gives 4 + 6 = 10. The old
  // position is needed here, so it is replaced afterwards.
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  // Began outlasts a move in the same frame, so the game still sees the touch start.
  if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
  if (fingerId == s.primaryFinger) s.lastPrimaryPosition = position;
}

void Input::HostTouchUp(int fingerId, Vector2 position) {
  InputState& s = *state;
  Touch* touch = s.Find(fingerId);
  if (touch == nullptr) {
    Device::Current().GetLog().Warning("Input::HostTouchUp : finger " + std::to_string(fingerId) +
                                       " is not down; ignored");
    return;
  }
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  // Replaces even Began, so a quick tap shows up in the touch list only as Ended.
  touch->phase = TouchPhase::Ended;
  if (fingerId == s.primaryFinger) {
    s.primaryFinger = -1;
    s.primaryUp = true;
    s.lastPrimaryPosition = position;
  }
}

// EndFrame leaves the sensor readings alone, so a value set here persists into later frames.
void Input::HostSetGravity(Vector3 gravity) {
  state->gyro.gravity = gravity;
}

void Input::HostSetRotationRate(Vector3 radiansPerSecond) {
  state->gyro.rotationRate = radiansPerSecond;
}

void Input::HostSetAcceleration(Vector3 acceleration) {
  state->acceleration = acceleration;
}

void Input::HostSetDeviceOrientation(DeviceOrientation orientation) {
  state->orientation = orientation;
}

}  // namespace platform::input
