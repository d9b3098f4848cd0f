#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// A phone rocking left and right with a car or a crosshair in its middle, until AnimateOut.
class TiltAnimation : public platform::Component {
 public:
  platform::Ref<platform::ui::RectTransform> phone;
  platform::Ref<platform::ui::Image> centerItem;
  float tiltDuration = 0.6f;  // seconds, each swing
  float rotationDeg = 15;
  float tiltOvershoot = 1.70158f;
  platform::render::SpritePtr crosshair;
  platform::render::SpritePtr car;

  void Init();
  void ResetAnimation();
  void AnimateCar();
  void AnimateCrosshair();
  // Stops the rocking at once and shrinks the phone away in 0.3 s.
  void AnimateOut();

  // The angle of the swing under way, about the screen axis (degrees).
  float TargetAngle() const { return _rotationVector.z; }

 private:
  void AnimateWith(const platform::render::SpritePtr& sprite);
  // One swing towards side (+1 or -1), then the other way, for as long as it is not killed.
  void Swing(float side);

  platform::Vector3 _initialScale = platform::Vector3::One();
  platform::Vector3 _centerItemInitialPosition;
  platform::Vector3 _rotationVector;
  bool _initialized = false;
};
