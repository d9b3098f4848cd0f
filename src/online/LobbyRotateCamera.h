#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/PointerEvents.h"

// Turns the lobby car about its vertical axis by a horizontal drag that starts on this object's collider.
class LobbyRotateCamera : public platform::Component, public platform::ui::IPointerDownHandler {
 public:
  platform::Ref<platform::SceneObject> car;
  float _turnSpeed = 0.4f;
  float _clickTimeThreshold = 0.2f;
  // Screen pixels.
  float _dragDistanceThreshold = 10;

  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  void Update() override;
  bool IsDragging() const { return _isDragging; }

 private:
  float _mouseXReference = 0;
  platform::Vector3 _rotation;
  platform::Vector2 _mouseDownPosition;
  double _mouseDownTime = 0;
  bool _isDragging = false;
  bool _pressed = false;
};
