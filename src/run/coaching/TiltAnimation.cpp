/*
 * Rocks the phone with tweens that start one another. AnimateWith sets the sprite, resets and
 * grows the phone from nothing; the end of that growth starts Swing, which calls itself with the
 * side flipped until AnimateOut kills its tweens. Init must come first, since the reset restores
 * the position it saved.
 */
#include "run/coaching/TiltAnimation.h"

#include "platform/engine/Quaternion.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace tween = platform::tween;

namespace {

constexpr float PHONE_IN_DURATION = 0.2f;
constexpr float PHONE_OUT_DURATION = 0.3f;
// How far the centre item leans into each swing, in local units.
constexpr float CENTER_ITEM_SWAY = 10;

}  // namespace

void TiltAnimation::Init() {
  if (!_initialized) {
    _initialScale = phone->GetTransform().LocalScale();
    _centerItemInitialPosition = centerItem->GetTransform().Position();
    _initialized = true;
  }
  ResetAnimation();
}

void TiltAnimation::ResetAnimation() {
  auto& phoneTransform = phone->GetTransform();
  phoneTransform.SetLocalScale(platform::Vector3::Zero());
  phoneTransform.SetLocalRotation(platform::Quaternion::Identity());
  centerItem->GetTransform().SetPosition(_centerItemInitialPosition);
}

void TiltAnimation::AnimateCar() {
  AnimateWith(car);
}

void TiltAnimation::AnimateCrosshair() {
  AnimateWith(crosshair);
}

void TiltAnimation::AnimateWith(const platform::render::SpritePtr& sprite) {
  centerItem->SetSprite(sprite);
  ResetAnimation();
  tween::Scale(phone->GetTransform(), _initialScale, PHONE_IN_DURATION).OnComplete([this] { Swing(1); });
}

void TiltAnimation::Swing(float side) {
  // Kept for TargetAngle, which therefore gives the goal of the swing and not the momentary angle:
  // 15, then -15, with the default rotationDeg.
  _rotationVector.z = side * rotationDeg;
  tween::LocalRotateZ(phone->GetTransform(), _rotationVector.z, tiltDuration)
      .SetEase(tween::Ease::OutBack, tiltOvershoot);
  // The item moves against the sign of the angle: side 1 turns to 15 degrees and moves it to x
  // -10, side -1 to -15 degrees and x 10. The next swing hangs on this tween's completion.
  tween::LocalMoveX(centerItem->GetTransform(), -side * CENTER_ITEM_SWAY, tiltDuration)
      .SetEase(tween::Ease::OutBack, tiltOvershoot)
      .OnComplete([this, side] { Swing(-side); });
}

void TiltAnimation::AnimateOut() {
  auto& tweens = tween::TweenManager::Current();
  // Killing comes before the shrink is started, or it would take the shrink away too.
  tweens.KillTweensOf(phone->GetTransform());
  tweens.KillTweensOf(centerItem->GetTransform());
  tween::Scale(phone->GetTransform(), 0.0f, PHONE_OUT_DURATION);
}
