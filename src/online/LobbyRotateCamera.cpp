/*
 * Once a press arms it, Update polls the pointer and turns the car by the horizontal movement
 * since the last turn, until the button is released or the car goes inactive.
 */
#include "online/LobbyRotateCamera.h"

#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

using platform::input::Input;

namespace {
double Now() {
  return platform::Device::Current().GetTime().RealtimeSinceStartup();
}
}  // namespace

void LobbyRotateCamera::OnPointerDown(platform::ui::PointerEventData& eventData) {
  if (!car || !car->ActiveInHierarchy()) return;
  _pressed = true;
  _isDragging = false;
  _mouseXReference = eventData.position.x;
  _mouseDownPosition = eventData.position;
  _mouseDownTime = Now();
}

void LobbyRotateCamera::Update() {
  if (!_pressed) return;
  if (!Input::GetMouseButton(0) || !car || !car->ActiveInHierarchy()) {
    _pressed = false;
    _isDragging = false;
    return;
  }
  auto pointer = Input::MousePosition();
  if (!_isDragging) {
    float dx = pointer.x - _mouseDownPosition.x;
    float dy = pointer.y - _mouseDownPosition.y;
    bool farEnough = std::sqrt(dx * dx + dy * dy) > _dragDistanceThreshold;
    bool longEnough = Now() - _mouseDownTime > _clickTimeThreshold;
    // The reference x stays at the press point while waiting, so the first turn includes movement
    // made before the drag began.
    if (!farEnough && !longEnough) return;
    _isDragging = true;
  }
  if (pointer.x == _mouseXReference) return;
  // At the default speed, moving 50 pixels right gives a y rotation of -20.
  _rotation = {0, -(pointer.x - _mouseXReference) * _turnSpeed, 0};
  car->GetTransform().Rotate(_rotation);
  _mouseXReference = pointer.x;
}
