/*
 * Drives the attempt markers, the two texts and the chest's animation from one number,
 * _currentAttempt. Reveal sets it to 0 and UpdateAttemptProgress moves it; a marker's state is not
 * stored but worked out by comparing its index with that number, and _stateData then gives the
 * sprite and scale. Tweens on a marker's transform are killed before new ones start, so that two
 * never drive the same scale.
 */
#include "progression/RewardUIUpgradeHandler.h"

#include <climits>

#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace tween = platform::tween;
using AnimationState = RewardUIAnimationHandler::RewardAnimationState;

void RewardUIUpgradeHandler::Reveal() {
  _currentAttempt = 0;
  if (_upgradeAttemptBar) _upgradeAttemptBar->SetActive(true);
  RevealText();
  if (_rewardUIAnimationHandler) _rewardUIAnimationHandler->TransitionTo(AnimationState::Reveal);
  for (std::size_t i = 0; i < _upgradeAttemptImages.size(); ++i) RevealImage(static_cast<std::int32_t>(i));
}

void RewardUIUpgradeHandler::RevealText() {
  for (auto* text : {_topText.Get(), _bottomText.Get()}) {
    if (text == nullptr) continue;
    // A fade still running from an earlier opening would overwrite the alpha set next.
    tween::TweenManager::Current().KillTweensOf(*text);
    text->SetAlpha(0);
    FadeText(*text, 1);
  }
}

void RewardUIUpgradeHandler::FadeText(platform::ui::Text& text, float alpha) {
  platform::Ref<platform::ui::Text> target = platform::Ref<platform::ui::Text>::FromThis(&text);
  // The tween works through two lambdas, so SetTarget is what lets KillTweensOf find it by its
  // text.
  tween::ToAlpha([target] { return target->color; }, [target](platform::Color c) { target->color = c; }, alpha,
                 _textFadeInDuration)
      .SetEase(_transitionEase)
      .SetTarget(text);
}

void RewardUIUpgradeHandler::RevealImage(std::int32_t index) {
  platform::ui::Image* marker = Marker(index);
  if (marker == nullptr) return;
  marker->GetSceneObject().SetActive(true);
  platform::Transform& transform = marker->GetTransform();
  transform.SetLocalScale(platform::Vector3::Zero());
  tween::TweenManager::Current().KillTweensOf(transform);
  // The delay grows with the index: by default marker 3 starts at 0.6 s and is full size at 0.9 s.
  // Its completion hands over to UpdateAttemptState, which applies the sprite.
  tween::Scale(transform, StateData(GetUpgradeAttemptState(index)).scale, _transitionDuration)
      .SetEase(_transitionEase)
      .SetDelay(_staggerDelay * static_cast<float>(index))
      .OnComplete([this, index] { UpdateAttemptState(index); });
}

// With _currentAttempt at 2, markers 0 and 1 are Previous, 2 is Current and 3 is Next.
RewardUIUpgradeHandler::UpgradeAttemptState RewardUIUpgradeHandler::GetUpgradeAttemptState(std::int32_t index) const {
  if (index < _currentAttempt) return UpgradeAttemptState::Previous;
  if (index == _currentAttempt) return UpgradeAttemptState::Current;
  return UpgradeAttemptState::Next;
}

void RewardUIUpgradeHandler::UpdateAttemptProgress(std::int32_t attemptCount) {
  // The cast comes before the subtraction because an unsigned 0 - 1 would wrap to a huge value.
  // With four markers, count 3 makes the last one current, while count 4 hides the bar and leaves
  // _currentAttempt as it was.
  if (attemptCount > static_cast<std::int32_t>(_upgradeAttemptImages.size()) - 1) {
    if (_upgradeAttemptBar) _upgradeAttemptBar->SetActive(false);
    return;
  }
  _currentAttempt = attemptCount;
  for (std::size_t i = 0; i < _upgradeAttemptImages.size(); ++i) UpdateAttemptState(static_cast<std::int32_t>(i));
}

void RewardUIUpgradeHandler::UpdateAttemptState(std::int32_t index) {
  platform::ui::Image* marker = Marker(index);
  if (marker == nullptr) return;
  UpgradeAttemptState state = GetUpgradeAttemptState(index);
  const AttemptStateData& data = StateData(state);
  // A state without a sprite changes the scale alone.
  if (data.sprite) marker->SetSprite(data.sprite);
  platform::Transform& transform = marker->GetTransform();
  tween::TweenManager::Current().KillTweensOf(transform);
  _currentAttemptBounceSequence.Kill();
  _currentAttemptBounceSequence = {};
  // The pulse waits for this tween because both drive the same transform. The marker is looked up
  // again on completion, since time has passed by then.
  tween::Scale(transform, data.scale, _transitionDuration).SetEase(_transitionEase).OnComplete([this, index, state] {
    if (state != UpgradeAttemptState::Current) return;
    if (platform::ui::Image* current = Marker(index)) ApplyInteractiveBounce(*current, StateData(state));
  });
}

void RewardUIUpgradeHandler::ApplyInteractiveBounce(platform::ui::Image& image, const AttemptStateData& stateData) {
  platform::Transform& transform = image.GetTransform();
  // The punch is added to the scale it starts from, so that scale is set exactly first.
  transform.SetLocalScale(platform::Vector3::One() * stateData.scale);
  auto punch = tween::PunchScale(transform, _intreactiveBouncePulseAdditiveScale, _intreactiveBouncePulseDuration,
                                 _interactiveBounceVibrato, _interactiveBounceElasticity)
                   .SetEase(tween::Ease::OutQuad);
  // A tween inside a sequence cannot loop forever: the sequence does, pulse then pause.
  _currentAttemptBounceSequence =
      tween::MakeSequence().Append(punch).AppendInterval(_intreactiveBounceDelayBetweenPulses);
  // With the defaults one round is a 1 s pulse and a 3 s pause, so INT_MAX rounds last for
  // centuries.
  _currentAttemptBounceSequence.SetLoops(INT_MAX, tween::LoopType::Restart);
}

void RewardUIUpgradeHandler::AnimateRewardUpgradeSkeleton(RewardQuality quality) {
  if (!_rewardUIAnimationHandler) return;
  switch (quality) {
    case RewardQuality::Common: _rewardUIAnimationHandler->TransitionTo(AnimationState::Common); break;
    case RewardQuality::Rare: _rewardUIAnimationHandler->TransitionTo(AnimationState::Rare); break;
    // The three highest qualities share one animation.
    case RewardQuality::Epic:
    case RewardQuality::Mythic:
    case RewardQuality::Legendary: _rewardUIAnimationHandler->TransitionTo(AnimationState::SuperRare); break;
  }
}

void RewardUIUpgradeHandler::AnimateRewardOpenSkeleton() {
  for (auto* text : {_topText.Get(), _bottomText.Get()})
    if (text != nullptr) FadeText(*text, 0);
  // The end of the opening is reported by RewardUIAnimationHandler's class-level event, not from
  // here.
  if (_rewardUIAnimationHandler) _rewardUIAnimationHandler->TransitionTo(AnimationState::Opening);
}

void RewardUIUpgradeHandler::SetTopText(const std::string& text) {
  if (_topText) _topText->SetText(text);
}

void RewardUIUpgradeHandler::SetBottomText(const std::string& text) {
  if (_bottomText) _bottomText->SetText(text);
}

const RewardUIUpgradeHandler::AttemptStateData& RewardUIUpgradeHandler::StateData(UpgradeAttemptState state) const {
  // Static, so the returned reference stays valid; it stands for scale 1 and no sprite.
  static const AttemptStateData none;
  auto found = _stateData.find(state);
  if (found == _stateData.end()) {
    platform::LogError("RewardUIUpgradeHandler: no state data for attempt state " +
                       std::to_string(static_cast<int>(state)));
    return none;
  }
  return found->second;
}

// Null covers both an index out of range and an empty slot, so callers need a single check.
platform::ui::Image* RewardUIUpgradeHandler::Marker(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _upgradeAttemptImages.size()) return nullptr;
  return _upgradeAttemptImages[static_cast<std::size_t>(index)].Get();
}
