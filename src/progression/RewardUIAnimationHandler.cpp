/*
 * Turns a chest state into skeleton calls on track 0. One-shot states play once with the looping
 * idle queued behind them, while the opening queues nothing and raises the class-level event when
 * its track entry completes.
 */
#include "progression/RewardUIAnimationHandler.h"

#include <memory>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace {
platform::DeviceLocal<platform::Event<>> openingAnimationComplete;
}

platform::Event<>& RewardUIAnimationHandler::OnOpeningAnimationCompleteEvent() {
  return *openingAnimationComplete;
}

void RewardUIAnimationHandler::TransitionTo(RewardAnimationState state) {
  if (!_skeletonAnimation) {
    platform::LogError("RewardUIAnimationHandler::TransitionTo: no skeleton animation set");
    return;
  }
  _currentState = state;
  switch (state) {
    case RewardAnimationState::Reveal: PlayThenIdle(REVEAL_ANIMATION_NAME); break;
    case RewardAnimationState::Idle: _skeletonAnimation->SetAnimation(0, IDLE_ANIMATION_NAME, true); break;
    case RewardAnimationState::Common: PlayThenIdle(COMMON_ANIMATION_NAME); break;
    case RewardAnimationState::Rare: PlayThenIdle(RARE_ANIMATION_NAME); break;
    case RewardAnimationState::SuperRare: PlayThenIdle(SUPER_RARE_ANIMATION_NAME); break;
    case RewardAnimationState::Opening: PlayOpening(); break;
  }
}

void RewardUIAnimationHandler::PlayThenIdle(const char* animationName) {
  if (_skeletonAnimation->SetAnimation(0, animationName, false))
    _skeletonAnimation->AddAnimation(0, IDLE_ANIMATION_NAME, true, 0);
}

void RewardUIAnimationHandler::PlayOpening() {
  auto entry = _skeletonAnimation->SetAnimation(0, OPENING_ANIMATION_NAME, false);
  if (!entry) return;
  // The callback lives in the entry's own event, so holding the entry strongly here would form a
  // cycle that keeps it alive.
  std::weak_ptr<platform::skeleton::TrackEntry> weakEntry = entry;
  // The token exists only once Subscribe returns, so the callback shares a heap slot that is
  // filled afterwards.
  auto token = std::make_shared<platform::EventToken>();
  *token = entry->Complete.Subscribe([weakEntry, token] {
    // Unsubscribing before the report limits it to one per opening.
    if (auto opening = weakEntry.lock()) opening->Complete.Unsubscribe(*token);
    OnOpeningAnimationCompleteEvent().Invoke();
  });
}
