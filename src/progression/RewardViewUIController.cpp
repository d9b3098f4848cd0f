/*
 * Shows one reward for as long as the component is enabled. OnEnable adds the tap listener and
 * starts the glow and the scale-in, and OnDisable undoes this by killing the tweens and removing
 * the listener. SetReward changes only the picture and amount, and starts no animation.
 */
#include "progression/RewardViewUIController.h"

#include <string>

#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/json/EnumNames.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace tween = platform::tween;

void RewardViewUIController::OnEnable() {
  if (_closeScreenButton) _closeScreenButton->onClick.AddListener(this, &RewardViewUIController::ScreenClicked);
  // Falls back to the image on the controller's own object.
  if (!_backgroundEffect.BackgroundImage) _backgroundEffect.BackgroundImage = GetComponent<platform::ui::Image>();
  if (_backgroundEffect.BackgroundImage)
    RewardUIBackgroundHandler::StartBackgroundEffect(_backgroundEffect, *_backgroundEffect.BackgroundImage);
  PlayScaleIn();
}

void RewardViewUIController::OnDisable() {
  auto& tweens = tween::TweenManager::Current();
  if (const auto& background = _backgroundEffect.BackgroundImage) {
    // Two kills are needed: the fade is bound to the image, the scaling and turning to its
    // transform. Those two loop forever, so they would not end by themselves.
    tweens.KillTweensOf(*background);
    tweens.KillTweensOf(background->GetTransform());
  }
  if (_reward.RewardImage) tweens.KillTweensOf(_reward.RewardImage->GetTransform());
  if (_reward.RewardQuantityText) tweens.KillTweensOf(_reward.RewardQuantityText->GetTransform());
  if (_closeScreenButton) _closeScreenButton->onClick.RemoveListener(this, &RewardViewUIController::ScreenClicked);
}

void RewardViewUIController::PlayScaleIn() {
  platform::Ref<platform::ui::Text> text = _reward.RewardQuantityText;
  if (text) text->GetTransform().SetLocalScale(platform::Vector3::One() * _reward.InitialScale);
  if (!_reward.RewardImage) return;
  platform::Transform& image = _reward.RewardImage->GetTransform();
  image.SetLocalScale(platform::Vector3::One() * _reward.InitialScale);
  float target = _reward.TargetScale;
  float duration = _reward.ScaleDuration;
  // The text starts when the picture has landed, so with the defaults both are in place after 2 s.
  // The callback holds copies and does not touch the controller.
  tween::Scale(image, target, duration).SetEase(tween::Ease::OutBounce).OnComplete([text, target, duration] {
    if (text) tween::Scale(text->GetTransform(), target, duration).SetEase(tween::Ease::OutBounce);
  });
}

void RewardViewUIController::SetReward(const RewardDefinition& reward) {
  auto sprite = _rewardTypeSpriteSprites.find(reward.RewardType);
  // An unknown type keeps the previous picture, but the amount below is still updated.
  if (sprite == _rewardTypeSpriteSprites.end())
    platform::LogError("RewardViewUIController::SetReward: no sprite for the reward type " +
                       platform::EnumToString(reward.RewardType));
  else if (_reward.RewardImage)
    _reward.RewardImage->SetSprite(sprite->second);
  if (_reward.RewardQuantityText) _reward.RewardQuantityText->SetText("x" + std::to_string(reward.Amount));
}

void RewardViewUIController::ScreenClicked() {
  // A tap counts even while the scale-in runs; the end of the animation raises nothing here.
  if (OnRewardAnimationFinishedOrClicked.HasListeners()) OnRewardAnimationFinishedOrClicked.Invoke();
}
