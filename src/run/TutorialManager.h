#pragma once

#include <functional>

#include "combat/SegmentObjective.h"
#include "platform/engine/Event.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/room/ReplicatedComponent.h"
#include "run/TutorialRealtimeData.h"
#include "run/TutorialStepsEnum.h"

// The tutorial's step machine. Each device advances only its own player's step and meets the mate's
// before the switch request and before its acceptance. It draws nothing: each step that needs coaching
// raises an event, and a step that waits for its animation hands the listener the callback that ends it.
class TutorialManager : public platform::room::ReplicatedComponent<TutorialRealtimeData> {
 public:
  using TutorialStepsEnum = ::TutorialStepsEnum;
  // Invoked by the listener once the coaching animation is over.
  using AnimationComplete = std::function<void()>;

  // Editor values.
  platform::gameevents::FloatVariable* _driverXInput = nullptr;
  platform::gameevents::FloatVariable* _shooterXInput = nullptr;
  float _driverTotalMovementObjective = 0;   // summed |input| over frames
  float _shooterTotalMovementObjective = 0;  // summed |input| over frames
  SegmentObjective _killRobotsObjective;

  // Set while the run's systems are paused: stops only the tilt accumulation.
  bool _paused = true;

  platform::Event<AnimationComplete> OnDriverGetReadyEvent;
  platform::Event<> OnDriverMoveIncentiveEvent;
  platform::Event<AnimationComplete> OnDriverMoveSuccessEvent;
  platform::Event<> OnDriverAcceptSwitchIncentiveEvent;
  platform::Event<AnimationComplete> OnShooterGetReadyEvent;
  platform::Event<> OnShooterAimIncentiveEvent;
  platform::Event<AnimationComplete> OnShooterAimSuccessEvent;
  platform::Event<> OnShooterShootIncentiveEvent;
  platform::Event<AnimationComplete> OnShooterShootSuccessEvent;
  platform::Event<const SegmentObjective&> OnShooterKillRobotsIncentiveEvent;
  platform::Event<AnimationComplete> OnShooterKillRobotsSuccessEvent;
  platform::Event<> OnShooterAskSwitchIncentiveEvent;
  platform::Event<AnimationComplete> OnSwitchSuccessEvent;
  platform::Event<> OnTutoDoneEvent;

  // At the start of play of a tutorial run that is not joined.
  void StartTutorial(bool isLocalPlayerDriver, bool isLocalPlayerRoomOwner);
  // A device entering a tutorial run under way (a new process, or back after a reconnection): replays the
  // coaching of its stored step, then meets the mate's step as a change of it would.
  void OnPlayerJoin(bool isLocalPlayerDriver, bool isLocalPlayerRoomOwner);
  void Pause(bool value) { _paused = value; }
  // Every destroyed robot or boss; counts only during this device's kill step.
  void OnEnnemyDestroyed();
  void OnSwitchRequest();
  // After the local role has been flipped.
  void OnSwitch();

  void OnDriverGetReadyAnimationComplete();
  void OnDriverMoveSuccessAnimationComplete();
  void OnShooterGetReadyAnimationComplete();
  void OnShooterAimSuccessAnimationComplete();
  void OnShooterShootSuccessAnimationComplete();
  void OnShooterKillRobotsSuccessAnimationComplete();
  // Ends a pass: another one in the other role, or the tutorial when back in the starting role.
  void OnSwitchSuccessAnimationComplete();

  TutorialStepsEnum GetPlayerCurrentStep(bool localPlayer) const;
  bool Running() const { return _running; }

  void Update() override;

 protected:
  void OnModelReplaced(TutorialRealtimeData* previous, TutorialRealtimeData* current) override;

 private:
  void SetLocalPlayerCurrentStep(TutorialStepsEnum step);
  void HandleLocalPlayerStepUpdated(TutorialStepsEnum step);
  void HandleRemotePlayerStepUpdated();
  void RegisterMovements();
  void RegisterShotFiredEventListener();
  void UnregisterShotFiredEventListener();
  void OnShotFired();
  void OnRoomOwnerCurrentStepDidChange(TutorialRealtimeData& model, TutorialStepsEnum step);
  void OnRoomGuestCurrentStepDidChange(TutorialRealtimeData& model, TutorialStepsEnum step);
  // Raises a completion event with the step-advancing operation, kept from outliving this component.
  void RaiseWithCompletion(const platform::Event<AnimationComplete>& event, void (TutorialManager::*complete)());

  float _driverTotalMovement = 0;
  float _shooterTotalMovement = 0;
  bool _running = false;
  bool _isLocalPlayerDriver = false;
  bool _isLocalPlayerRoomOwner = false;
};
