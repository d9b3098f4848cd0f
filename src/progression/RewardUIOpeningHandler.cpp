/*
 * Plays the content reveal as a chain: Init sets the pictures and text and gathers the satellites
 * at the main picture, the main picture and the text bounce in, and the end of the main bounce
 * sends the satellites out. The targets come from the layout captured in Awake, which therefore
 * has to run before Init. Init may be called again, because it kills the running tweens and resets
 * positions and scales first.
 */
#include "progression/RewardUIOpeningHandler.h"

#include <string>

#include "app/common/QyrStyle.h"
#include "app/common/RichTextExtensionMethods.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/json/EnumNames.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace tween = platform::tween;

RewardUIOpeningHandler::OriginalTransformData RewardUIOpeningHandler::OriginalTransformData::Of(
    const platform::Transform& transform) {
  return {transform.Position(), transform.LocalScale()};
}

void RewardUIOpeningHandler::Awake() {
  // A mismatch is only logged: surplus delays are ignored later.
  if (_rewardSatelliteImages.size() != _sattelliteDelays.size())
    platform::LogError("RewardUIOpeningHandler: Reward Satellites count " +
                       std::to_string(_rewardSatelliteImages.size()) + " does not match with sattellite delays count " +
                       std::to_string(_sattelliteDelays.size()));
  if (_rewardMainImage) _originalMainRewardTransformData = OriginalTransformData::Of(_rewardMainImage->GetTransform());
  if (_rewardQuantityText)
    _originalQuantityTextTransformData = OriginalTransformData::Of(_rewardQuantityText->GetTransform());
  _originalSatelliteTransformDatas.clear();
  // An empty slot still gets an entry, so index i means the same satellite in both vectors.
  for (const auto& satellite : _rewardSatelliteImages)
    _originalSatelliteTransformDatas.push_back(satellite ? OriginalTransformData::Of(satellite->GetTransform())
                                                         : OriginalTransformData{});
}

void RewardUIOpeningHandler::Init(RewardContentType contentType, std::int32_t quantity) {
  // Without a sprite the pictures keep what they showed before, and the animation still plays.
  auto sprite = _rewardTypeSprites.find(contentType);
  if (sprite == _rewardTypeSprites.end()) {
    platform::LogError(std::string("RewardUIOpeningHandler::Init: no sprite for the content type ") +
                       platform::EnumToString(contentType));
  } else {
    if (_rewardMainImage) _rewardMainImage->SetSprite(sprite->second);
    for (const auto& satellite : _rewardSatelliteImages)
      if (satellite) satellite->SetSprite(sprite->second);
  }
  if (_rewardQuantityText)
    _rewardQuantityText->SetText(quantity <= 0 ? std::string()
                                               : RichTextExtensionMethods::WithStyle("x", QyrStyle::Reward_H2) +
                                                     std::to_string(quantity));
  platform::Vector3 center = _rewardMainImage ? _rewardMainImage->GetTransform().Position() : platform::Vector3::Zero();
  for (const auto& satellite : _rewardSatelliteImages) {
    if (!satellite) continue;
    // A move left over from an earlier reveal would pull the satellite away from the center again.
    tween::TweenManager::Current().KillTweensOf(satellite->GetTransform());
    satellite->GetTransform().SetPosition(center);
    satellite->GetSceneObject().SetActive(false);
  }
  PlayMainAnimation();
}

void RewardUIOpeningHandler::PlayMainAnimation() {
  if (_rewardMainImage) {
    platform::Transform& main = _rewardMainImage->GetTransform();
    tween::TweenManager::Current().KillTweensOf(main);
    main.SetLocalScale(platform::Vector3::Zero());
    // Only x of the captured scale is used for the whole picture, so its layout scale has to be
    // uniform. With the defaults the bounce ends at 0.5 s, which is when the satellites start;
    // without a main picture they stay hidden.
    tween::Scale(main, _originalMainRewardTransformData._originalScale.x, _mainRewardAnimationDuration)
        .SetEase(tween::Ease::OutBounce)
        .OnComplete([this] { PlaySatellitesAnimation(); });
  }
  if (_rewardQuantityText) {
    platform::Transform& text = _rewardQuantityText->GetTransform();
    tween::TweenManager::Current().KillTweensOf(text);
    text.SetLocalScale(platform::Vector3::Zero());
    tween::Scale(text, _originalQuantityTextTransformData._originalScale.x, _mainRewardAnimationDuration)
        .SetEase(tween::Ease::OutBounce)
        .SetDelay(_textDelay);
  }
}

void RewardUIOpeningHandler::PlaySatellitesAnimation() {
  for (std::size_t i = 0; i < _rewardSatelliteImages.size() && i < _originalSatelliteTransformDatas.size(); ++i) {
    const auto& satellite = _rewardSatelliteImages[i];
    if (!satellite) continue;
    // Activated before its delay runs out, so a waiting satellite sits at the main picture's
    // position.
    satellite->GetSceneObject().SetActive(true);
    // The configuration gives one delay per satellite; one without starts at once.
    float delay = i < _sattelliteDelays.size() ? _sattelliteDelays[i] : 0;
    // With the default timings the fourth satellite waits 0.3 s after the main bounce and lands at
    // 0.5 + 0.3 + 0.5 = 1.3 s.
    tween::Move(satellite->GetTransform(), _originalSatelliteTransformDatas[i]._originalPosition,
                _satelliteRewardAnimationDuration)
        .SetEase(tween::Ease::OutBounce)
        .SetDelay(delay);
  }
}
