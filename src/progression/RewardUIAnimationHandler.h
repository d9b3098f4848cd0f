#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/skeleton/SkeletonAnimation.h"

// Plays the chest's skeletal animations by state.
class RewardUIAnimationHandler : public platform::Component {
 public:
  enum class RewardAnimationState { Reveal = 0, Idle = 1, Common = 2, Rare = 3, SuperRare = 4, Opening = 5 };

  static constexpr const char* REVEAL_ANIMATION_NAME = "reveal";
  static constexpr const char* IDLE_ANIMATION_NAME = "Idle";
  static constexpr const char* COMMON_ANIMATION_NAME = "Common";
  static constexpr const char* RARE_ANIMATION_NAME = "Rare";
  static constexpr const char* SUPER_RARE_ANIMATION_NAME = "Super Rare";
  static constexpr const char* OPENING_ANIMATION_NAME = "Opening";

  // Editor: the chest.
  platform::Ref<platform::skeleton::SkeletonAnimation> _skeletonAnimation;

  // Class-level: the opening animation has played to its end.
  static platform::Event<>& OnOpeningAnimationCompleteEvent();

  // Plays the state's animation and records the state: the one-shot ones return to "Idle", which loops.
  void TransitionTo(RewardAnimationState state);
  RewardAnimationState CurrentState() const { return _currentState; }

 private:
  void PlayThenIdle(const char* animationName);
  void PlayOpening();

  RewardAnimationState _currentState = RewardAnimationState::Idle;
};
