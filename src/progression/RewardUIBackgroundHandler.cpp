/*
 * Runs the glow as three independent tweens and swaps the quality picture by map lookup. The glow
 * routine is static and keeps no state, so RewardViewUIController drives its own image with it.
 */
#include "progression/RewardUIBackgroundHandler.h"

#include "platform/engine/Logger.h"
#include "platform/engine/Quaternion.h"
#include "platform/tween/TransformTweens.h"

namespace tween = platform::tween;

// Stops nothing that already runs: a caller that starts it again must first kill the tweens of
// both the image and its transform.
void RewardUIBackgroundHandler::StartBackgroundEffect(const BackgroundEffectSettings& settings,
                                                      platform::ui::Image& image) {
  auto target = platform::Ref<platform::ui::Image>::FromThis(&image);
  image.SetAlpha(settings.InitialAlpha);
  tween::ToAlpha([target] { return target->color; }, [target](platform::Color c) { target->color = c; },
                 settings.TargetAlpha, settings.FadeDuration)
      .SetTarget(image);
  platform::Transform& transform = image.GetTransform();
  transform.SetLocalScale(platform::Vector3::One() * settings.MinScale);
  // With the defaults the scale goes from 1.5 to 2 in one second and back in the next.
  tween::Scale(transform, settings.MaxScale, settings.OscillationDuration)
      .SetEase(tween::Ease::InOutSine)
      .SetLoops(tween::INFINITE_LOOPS, tween::LoopType::Yoyo);
  transform.SetLocalRotation(platform::Quaternion::Identity());
  // A turn of 360 degrees ends in the pose it began with, so the restart shows no jump; the linear
  // ease keeps the speed even across it.
  tween::LocalRotateZ(transform, settings.RotationAngle, settings.RotationDuration, tween::RotateMode::FastBeyond360)
      .SetEase(tween::Ease::Linear)
      .SetLoops(tween::INFINITE_LOOPS, tween::LoopType::Restart);
}

void RewardUIBackgroundHandler::Start() {
  if (!_backgroundEffect.BackgroundImage) {
    platform::LogError("RewardScreen::AnimateBackgroundEffect: BackgroundImage is null");
    return;
  }
  StartBackgroundEffect(_backgroundEffect, *_backgroundEffect.BackgroundImage);
}

void RewardUIBackgroundHandler::UpdateQuality(RewardQuality quality) {
  auto found = _rewardQualitySprites.find(quality);
  if (found != _rewardQualitySprites.end() && _backgroundQualityImage)
    _backgroundQualityImage->SetSprite(found->second);
}
