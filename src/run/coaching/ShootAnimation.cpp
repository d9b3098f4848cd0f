/*
 * Pops the phone in and repeats a pulse in which the circle and the shoot image grow and fade,
 * then pop back. Pulse restarts itself from its last tween's completion until Stop clears the flag
 * and kills the tweens. Init must precede Animate, because it records the scales to return to.
 */
#include "run/coaching/ShootAnimation.h"

#include "online/PlayersManager.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "run/coaching/GraphicTweens.h"

namespace tween = platform::tween;
using coaching::FadeGraphic;

namespace {

// Both are absolute local scales, not multiples of the recorded ones.
constexpr float PULSE_CIRCLE_SCALE = 3;
constexpr float PULSE_SHOOT_SCALE = 1.25f;

}  // namespace

void ShootAnimation::Init() {
  // Recorded before ResetAnimation zeroes the scales, and only once, or a second Init would store
  // zero.
  if (!_initialized) {
    _initialPhoneScale = phone->GetTransform().LocalScale();
    _initialCircleScale = circle->GetTransform().LocalScale();
    _initialShootScale = shoot->GetTransform().LocalScale();
    _initialized = true;
  }
  shoot->GetSceneObject().SetActive(false);
  ResetAnimation();
}

void ShootAnimation::ResetAnimation() {
  phone->GetTransform().SetLocalScale(platform::Vector3::Zero());
  shoot->GetTransform().SetLocalScale(platform::Vector3::Zero());
}

void ShootAnimation::Animate() {
  _isAnimating = true;
  ResetAnimation();
  shoot->GetSceneObject().SetActive(true);
  const bool pink = PlayersManager::Instance().GetLocalPlayerColor() == PlayerColor::Pink;
  shoot->SetSprite(pink ? pinkSprite : blueSprite);
  tween::Scale(phone->GetTransform(), _initialPhoneScale, durationIn).SetEase(tween::Ease::OutBack);
  Pulse();
}

void ShootAnimation::Pulse() {
  // Ends the loop if Stop ran before this restart.
  if (!_isAnimating) return;
  FadeGraphic(*circle, 0, durationOut).SetDelay(durationPause).SetEase(tween::Ease::OutBack);
  FadeGraphic(*shoot, 0, durationOut).SetDelay(durationPause).SetEase(tween::Ease::OutBack);
  tween::Scale(circle->GetTransform(), PULSE_CIRCLE_SCALE, durationOut).SetDelay(durationPause);
  // All four tweens share delay and duration, so this one's completion stands for the whole group.
  tween::Scale(shoot->GetTransform(), PULSE_SHOOT_SCALE, durationOut).SetDelay(durationPause).OnComplete([this] {
    for (platform::ui::Image* image : {circle.Get(), shoot.Get()}) {
      image->GetTransform().SetLocalScale(platform::Vector3::Zero());
      // Undoes the fade to alpha 0; without it the images would pop back invisible.
      image->color = platform::Color::White();
    }
    tween::Scale(circle->GetTransform(), _initialCircleScale, durationIn).SetEase(tween::Ease::OutBack);
    tween::Scale(shoot->GetTransform(), _initialShootScale, durationIn)
        .SetEase(tween::Ease::OutBack)
        .OnComplete([this] { Pulse(); });
  });
}

void ShootAnimation::Stop() {
  // Cleared before the kills so that no completion can begin another pulse.
  _isAnimating = false;
  auto& tweens = tween::TweenManager::Current();
  // The fades target the images, the moves and scales their transforms.
  tweens.KillTweensOf(phone->GetTransform());
  tweens.KillTweensOf(*circle);
  tweens.KillTweensOf(circle->GetTransform());
  tweens.KillTweensOf(*shoot);
  tweens.KillTweensOf(shoot->GetTransform());
  // Started after the kills, which target the same transforms and would remove these too.
  tween::Scale(shoot->GetTransform(), 0.0f, durationIn).SetEase(tween::Ease::InBack);
  tween::Scale(phone->GetTransform(), 0.0f, durationIn).SetEase(tween::Ease::InBack);
  shoot->GetSceneObject().SetActive(false);
}
