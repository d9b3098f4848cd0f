/*
 * Declares the component that holds a phone prompt's scene references, timings and two colour
 * sprites, with public calls to set it up, reset, start and stop it. Callers can read the running
 * flag through IsAnimating but cannot set it.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// A phone with a shoot button in the local player's colour that pulses until Stop.
class ShootAnimation : public platform::Component {
 public:
  platform::Ref<platform::ui::RectTransform> phone;
  platform::Ref<platform::ui::Image> circle;
  platform::Ref<platform::ui::Image> shoot;
  platform::render::SpritePtr blueSprite;
  platform::render::SpritePtr pinkSprite;
  float durationIn = 0.3f;  // seconds
  float durationPause = 0.5f;
  float durationOut = 0.6f;

  void Init();
  void ResetAnimation();
  void Animate();
  void Stop();

  bool IsAnimating() const { return _isAnimating; }

 private:
  void Pulse();

  bool _isAnimating = false;
  // Until something assigns these three, they are one on every axis, not the sizes set in the
  // scene.
  platform::Vector3 _initialPhoneScale = platform::Vector3::One();
  platform::Vector3 _initialCircleScale = platform::Vector3::One();
  platform::Vector3 _initialShootScale = platform::Vector3::One();
  bool _initialized = false;
};
