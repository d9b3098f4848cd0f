#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/common/RewardQuality.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RewardUIAnimationHandler.h"

// The chest screen's upgrade attempts: the quality texts, the bar of attempt markers and the chest's
// animation calls.
class RewardUIUpgradeHandler : public platform::Component {
 public:
  enum class UpgradeAttemptState { Previous = 0, Current = 1, Next = 2 };

  struct AttemptStateData {
    platform::render::SpritePtr sprite;
    float scale = 1;
  };

  platform::Ref<platform::ui::Text> _topText;
  platform::Ref<platform::ui::Text> _bottomText;
  platform::Ref<platform::SceneObject> _upgradeAttemptBar;
  // One marker per attempt.
  std::vector<platform::Ref<platform::ui::Image>> _upgradeAttemptImages;
  platform::Ref<RewardUIAnimationHandler> _rewardUIAnimationHandler;
  std::map<UpgradeAttemptState, AttemptStateData> _stateData;
  float _textFadeInDuration = 1;
  float _transitionDuration = 0.3f;
  platform::tween::Ease _transitionEase = platform::tween::Ease::OutBack;
  float _staggerDelay = 0.2f;
  float _intreactiveBouncePulseDuration = 1;
  float _intreactiveBounceDelayBetweenPulses = 3;
  platform::Vector3 _intreactiveBouncePulseAdditiveScale{0.3f, 0.1f, 0};
  std::int32_t _interactiveBounceVibrato = 3;
  float _interactiveBounceElasticity = 0.5f;

  // Back to the first attempt: the bar and its markers appear one after the other, the texts fade in,
  // the chest plays "reveal".
  void Reveal();
  // After the last marker's attempt the bar is hidden; otherwise the count's marker becomes the current one.
  void UpdateAttemptProgress(std::int32_t attemptCount);
  void AnimateRewardUpgradeSkeleton(RewardQuality quality);
  // Fades the texts out and plays "Opening".
  void AnimateRewardOpenSkeleton();
  void SetTopText(const std::string& text);
  void SetBottomText(const std::string& text);
  UpgradeAttemptState GetUpgradeAttemptState(std::int32_t index) const;
  std::int32_t CurrentAttempt() const { return _currentAttempt; }
  // The running pulse of the current marker; empty when none.
  const platform::tween::Sequence& CurrentAttemptBounceSequence() const { return _currentAttemptBounceSequence; }

 private:
  void RevealText();
  void RevealImage(std::int32_t index);
  void UpdateAttemptState(std::int32_t index);
  void ApplyInteractiveBounce(platform::ui::Image& image, const AttemptStateData& stateData);
  void FadeText(platform::ui::Text& text, float alpha);
  const AttemptStateData& StateData(UpgradeAttemptState state) const;
  platform::ui::Image* Marker(std::int32_t index) const;

  platform::tween::Sequence _currentAttemptBounceSequence;
  std::int32_t _currentAttempt = 0;
};
