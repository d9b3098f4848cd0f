/*
 * Walks the local player through the tutorial by storing each step in the replicated model and at
 * once running that step's entry action, usually raising a coaching event. The next step then
 * comes from the listener's animation callback, from gathered input, a shot, a kill or a switch,
 * or from the mate's step changing. Entry actions may set a further step themselves, so
 * SetLocalPlayerCurrentStep can nest. The slot written and the slot read both follow from the
 * room-owner flag, which must therefore be set before a step is touched.
 */
#include "run/TutorialManager.h"

#include <cmath>
#include <string>

#include "app/analytics/QyrAnalytics.h"
#include "combat/AutomaticRifle.h"
#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"

namespace {

using Slot = platform::room::Property<TutorialRealtimeData, TutorialStepsEnum> TutorialRealtimeData::*;

// Returns a pointer to member, so one expression can read or write either player's step on
// whichever model is current.
Slot SlotOf(bool roomOwner) {
  return roomOwner ? &TutorialRealtimeData::roomOwnerCurrentStep : &TutorialRealtimeData::roomGuestCurrentStep;
}

// First step of a pass in the given role, used both at the start and after a switch that calls for
// a second pass.
TutorialStepsEnum PassStart(bool isDriver) {
  return isDriver ? TutorialStepsEnum::DriverGetReady : TutorialStepsEnum::ShooterGetReady;
}

}  // namespace

// Both flags are stored before the first step is written: the owner flag selects the slot, and a
// wrong one would overwrite the mate's step.
void TutorialManager::StartTutorial(bool isLocalPlayerDriver, bool isLocalPlayerRoomOwner) {
  _isLocalPlayerDriver = isLocalPlayerDriver;
  _isLocalPlayerRoomOwner = isLocalPlayerRoomOwner;
  _running = true;
  SetLocalPlayerCurrentStep(PassStart(isLocalPlayerDriver));
  TutorialRealtimeData* model = Model();
  // The guest writes nothing here; OnSwitchSuccessAnimationComplete derives its starting role as
  // the opposite of this one.
  if (model && isLocalPlayerRoomOwner)
    model->roomOwnerStartedAs = isLocalPlayerDriver ? PlayerRole::Driving : PlayerRole::Shooting;
  // A run that ended during the shoot step may have left its subscription in place.
  UnregisterShotFiredEventListener();
  if (model) model->currentRobotsKillCount = 0;
  _driverTotalMovement = 0;
  _shooterTotalMovement = 0;
}

// Storing the current step again reruns its entry action. Unlike StartTutorial, this leaves the
// kill count and the owner's starting role alone, so progress already made in the room still
// counts.
void TutorialManager::OnPlayerJoin(bool isLocalPlayerDriver, bool isLocalPlayerRoomOwner) {
  _running = true;
  _isLocalPlayerDriver = isLocalPlayerDriver;
  _isLocalPlayerRoomOwner = isLocalPlayerRoomOwner;
  SetLocalPlayerCurrentStep(GetPlayerCurrentStep(true));
  // The mate may have reached a meeting step before this device joined, in which case no later
  // change would announce it.
  HandleRemotePlayerStepUpdated();
}

TutorialStepsEnum TutorialManager::GetPlayerCurrentStep(bool localPlayer) const {
  const TutorialRealtimeData* model = Model();
  if (!model) {
    platform::LogError("TutorialManager::GetLocalPlayerCurrentStep : model is null");
    return TutorialStepsEnum::None;
  }
  return (model->*SlotOf(localPlayer == _isLocalPlayerRoomOwner)).Get();
}

// Stores the step before running its entry action, because that action may read the slot or
// advance it again. Without a model no entry action runs and no event is raised.
void TutorialManager::SetLocalPlayerCurrentStep(TutorialStepsEnum step) {
  TutorialRealtimeData* model = Model();
  if (!model) {
    platform::LogError("TutorialManager::SetLocalPlayerCurrentStep : model is null");
    return;
  }
  (model->*SlotOf(_isLocalPlayerRoomOwner)) = step;
  HandleLocalPlayerStepUpdated(step);
  // Reads the slots back, so after a nested advance this logs the step finally reached, not the
  // argument.
  platform::LogInfo("TUTORIAL: localPlayerStep:" + platform::EnumToString(GetPlayerCurrentStep(true)) +
                    " - remotePlayerStep:" + platform::EnumToString(GetPlayerCurrentStep(false)));
}

// Binds the completion method to a checked reference, so a callback that fires after the component
// is gone does nothing. The completion methods don't look at the current step, so a listener must
// invoke the callback only for the animation it was given for.
void TutorialManager::RaiseWithCompletion(const platform::Event<AnimationComplete>& event,
                                          void (TutorialManager::*complete)()) {
  auto self = platform::Ref<TutorialManager>::FromThis(this);
  event.Invoke(AnimationComplete([self, complete] {
    if (self) (self.Get()->*complete)();
  }));
}

// Entry action of each step. Steps raised with a completion end when the listener calls back; the
// others wait for input, game events or the mate.
void TutorialManager::HandleLocalPlayerStepUpdated(TutorialStepsEnum step) {
  using S = TutorialStepsEnum;
  switch (step) {
    case S::None:
    // No look at the mate is needed on entry: the shooter is coached to ask for the switch only
    // after seeing the driver waiting here. HandleRemotePlayerStepUpdated ends the wait.
    case S::DriverWaitForShooter: break;
    case S::DriverGetReady:
      RaiseWithCompletion(OnDriverGetReadyEvent, &TutorialManager::OnDriverGetReadyAnimationComplete);
      break;
    case S::DriverMoveIncentive:
      _driverTotalMovement = 0;
      OnDriverMoveIncentiveEvent.Invoke();
      break;
    case S::DriverMoveSuccess:
      QyrAnalytics::TutoEvent("DriverTilt");
      RaiseWithCompletion(OnDriverMoveSuccessEvent, &TutorialManager::OnDriverMoveSuccessAnimationComplete);
      break;
    case S::DriverAcceptSwitchIncentive: OnDriverAcceptSwitchIncentiveEvent.Invoke(); break;
    case S::ShooterGetReady:
      RaiseWithCompletion(OnShooterGetReadyEvent, &TutorialManager::OnShooterGetReadyAnimationComplete);
      break;
    case S::ShooterAimIncentive:
      _shooterTotalMovement = 0;
      OnShooterAimIncentiveEvent.Invoke();
      break;
    case S::ShooterAimSuccess:
      QyrAnalytics::TutoEvent("ShooterTilt");
      RaiseWithCompletion(OnShooterAimSuccessEvent, &TutorialManager::OnShooterAimSuccessAnimationComplete);
      break;
    case S::ShooterShootIncentive:
      RegisterShotFiredEventListener();
      OnShooterShootIncentiveEvent.Invoke();
      break;
    case S::ShooterShootIncentiveSuccess:
      QyrAnalytics::TutoEvent("ShooterPress");
      UnregisterShotFiredEventListener();
      // Cleared here and not on entering the kill step, so a device that rejoins during the kill
      // step replays its coaching without losing kills.
      if (TutorialRealtimeData* model = Model()) model->currentRobotsKillCount = 0;
      RaiseWithCompletion(OnShooterShootSuccessEvent, &TutorialManager::OnShooterShootSuccessAnimationComplete);
      break;
    case S::ShooterKillRobotsIncentive: OnShooterKillRobotsIncentiveEvent.Invoke(_killRobotsObjective); break;
    case S::ShooterKillRobotsSuccess:
      QyrAnalytics::TutoEvent("ShooterKill");
      RaiseWithCompletion(OnShooterKillRobotsSuccessEvent,
                          &TutorialManager::OnShooterKillRobotsSuccessAnimationComplete);
      break;
    case S::ShooterWaitForDriver:
      // The driver may have been waiting already, and then no further change of its step would
      // arrive to move the shooter on.
      if (GetPlayerCurrentStep(false) == S::DriverWaitForShooter)
        SetLocalPlayerCurrentStep(S::ShooterAskSwitchIncentive);
      break;
    case S::ShooterAskSwitchIncentive: OnShooterAskSwitchIncentiveEvent.Invoke(); break;
    // Raises no coaching; the step lasts until OnSwitch.
    case S::ShooterAskedForSwitch: QyrAnalytics::TutoEvent("ShooterCall"); break;
    case S::SwitchSuccess:
      QyrAnalytics::TutoEvent("DriverAccept");
      RaiseWithCompletion(OnSwitchSuccessEvent, &TutorialManager::OnSwitchSuccessAnimationComplete);
      break;
    case S::TutoDone:
      QyrAnalytics::TutoEvent("Done");
      OnTutoDoneEvent.Invoke();
      break;
  }
}

// Handles the two points where the players meet and ignores other pairs. With the shooter at 13,
// the driver reaching 4 moves the shooter's device to 14; the request makes that 15, which moves
// the driver's device from 4 to 5.
void TutorialManager::HandleRemotePlayerStepUpdated() {
  using S = TutorialStepsEnum;
  const S remote = GetPlayerCurrentStep(false);
  const S local = GetPlayerCurrentStep(true);
  if (remote == S::ShooterAskedForSwitch && local == S::DriverWaitForShooter) {
    SetLocalPlayerCurrentStep(S::DriverAcceptSwitchIncentive);
  } else if (remote == S::DriverWaitForShooter && local == S::ShooterWaitForDriver) {
    SetLocalPlayerCurrentStep(S::ShooterAskSwitchIncentive);
  }
}

void TutorialManager::Update() {
  if (_running && !_paused) RegisterMovements();
}

void TutorialManager::RegisterMovements() {
  // Leaves quietly, since GetPlayerCurrentStep would log an error on every frame without a model.
  if (!Model()) return;
  const TutorialStepsEnum local = GetPlayerCurrentStep(true);
  if (_isLocalPlayerDriver && local == TutorialStepsEnum::DriverMoveIncentive && _driverXInput) {
    // Tilting either way counts: inputs of -0.5 and 0.5 on two frames add 1. Reaching the
    // objective changes the step, which ends the summing.
    _driverTotalMovement += std::abs(_driverXInput->Value());
    if (_driverTotalMovement >= _driverTotalMovementObjective)
      SetLocalPlayerCurrentStep(TutorialStepsEnum::DriverMoveSuccess);
  } else if (!_isLocalPlayerDriver && local == TutorialStepsEnum::ShooterAimIncentive && _shooterXInput) {
    _shooterTotalMovement += std::abs(_shooterXInput->Value());
    if (_shooterTotalMovement >= _shooterTotalMovementObjective)
      SetLocalPlayerCurrentStep(TutorialStepsEnum::ShooterAimSuccess);
  }
}

void TutorialManager::RegisterShotFiredEventListener() {
  // Removing first keeps a single subscription when a join replays the shoot step; a double one
  // would deliver each shot twice.
  UnregisterShotFiredEventListener();
  AutomaticRifle::OnShotFiredEvent().Subscribe(this, &TutorialManager::OnShotFired);
}

void TutorialManager::UnregisterShotFiredEventListener() {
  AutomaticRifle::OnShotFiredEvent().Unsubscribe(this, &TutorialManager::OnShotFired);
}

void TutorialManager::OnShotFired() {
  if (_running && GetPlayerCurrentStep(true) == TutorialStepsEnum::ShooterShootIncentive)
    SetLocalPlayerCurrentStep(TutorialStepsEnum::ShooterShootIncentiveSuccess);
}

// Counts in the shared model, so the total outlasts this device's process. With a required amount
// of 3, the third kill raises 2 to 3 and ends the step; later kills stop at the step check.
void TutorialManager::OnEnnemyDestroyed() {
  if (!_running) return;
  TutorialRealtimeData* model = Model();
  if (!model) {
    platform::LogError("TutorialManager::OnEnnemyDestroyed : model was null");
    return;
  }
  if (GetPlayerCurrentStep(true) != TutorialStepsEnum::ShooterKillRobotsIncentive) return;
  model->currentRobotsKillCount = model->currentRobotsKillCount.Get() + 1;
  if (model->currentRobotsKillCount.Get() >= _killRobotsObjective.RequiredAmount())
    SetLocalPlayerCurrentStep(TutorialStepsEnum::ShooterKillRobotsSuccess);
}

// A request made at another step does not move the tutorial.
void TutorialManager::OnSwitchRequest() {
  if (_running && GetPlayerCurrentStep(true) == TutorialStepsEnum::ShooterAskSwitchIncentive)
    SetLocalPlayerCurrentStep(TutorialStepsEnum::ShooterAskedForSwitch);
}

// The role is read again before the step is set, because the end of the success animation chooses
// the next pass from it. The current step is not checked, so a switch ends the pass wherever it
// stands.
void TutorialManager::OnSwitch() {
  if (!_running) return;
  _isLocalPlayerDriver = PlayersManager::Instance().IsLocalPlayerDriver();
  SetLocalPlayerCurrentStep(TutorialStepsEnum::SwitchSuccess);
}

void TutorialManager::OnDriverGetReadyAnimationComplete() {
  SetLocalPlayerCurrentStep(TutorialStepsEnum::DriverMoveIncentive);
}

void TutorialManager::OnDriverMoveSuccessAnimationComplete() {
  SetLocalPlayerCurrentStep(TutorialStepsEnum::DriverWaitForShooter);
}

void TutorialManager::OnShooterGetReadyAnimationComplete() {
  SetLocalPlayerCurrentStep(TutorialStepsEnum::ShooterAimIncentive);
}

void TutorialManager::OnShooterAimSuccessAnimationComplete() {
  SetLocalPlayerCurrentStep(TutorialStepsEnum::ShooterShootIncentive);
}

void TutorialManager::OnShooterShootSuccessAnimationComplete() {
  SetLocalPlayerCurrentStep(TutorialStepsEnum::ShooterKillRobotsIncentive);
}

void TutorialManager::OnShooterKillRobotsSuccessAnimationComplete() {
  SetLocalPlayerCurrentStep(TutorialStepsEnum::ShooterWaitForDriver);
}

// Compares the present role with the starting one. An owner who started driving is shooting after
// the first switch, so the shooter's pass begins; after the second it drives again and the
// tutorial is done.
void TutorialManager::OnSwitchSuccessAnimationComplete() {
  const TutorialRealtimeData* model = Model();
  const PlayerRole ownerStartedAs = model ? model->roomOwnerStartedAs.Get() : PlayerRole::Undefined;
  const PlayerRole startedAs =
      _isLocalPlayerRoomOwner ? ownerStartedAs : PlayersManager::GetOppositeRole(ownerStartedAs);
  const PlayerRole current = _isLocalPlayerDriver ? PlayerRole::Driving : PlayerRole::Shooting;
  if (current != startedAs) {
    SetLocalPlayerCurrentStep(PassStart(_isLocalPlayerDriver));
    return;
  }
  SetLocalPlayerCurrentStep(TutorialStepsEnum::TutoDone);
  // Cleared last, so listeners of OnTutoDoneEvent still see Running() as true.
  _running = false;
}

// Moves the subscriptions from the old model to the new one. Either can be null, and without the
// removal a replaced model could still advance steps here.
void TutorialManager::OnModelReplaced(TutorialRealtimeData* previous, TutorialRealtimeData* current) {
  if (previous) {
    previous->roomOwnerCurrentStepDidChange.Unsubscribe(this, &TutorialManager::OnRoomOwnerCurrentStepDidChange);
    previous->roomGuestCurrentStepDidChange.Unsubscribe(this, &TutorialManager::OnRoomGuestCurrentStepDidChange);
  }
  if (!current) return;
  current->roomOwnerCurrentStepDidChange.Subscribe(this, &TutorialManager::OnRoomOwnerCurrentStepDidChange);
  current->roomGuestCurrentStepDidChange.Subscribe(this, &TutorialManager::OnRoomGuestCurrentStepDidChange);
}

// A device outside the tutorial holds a stale step of its own, which the mate's changes must not move.
void TutorialManager::OnRoomOwnerCurrentStepDidChange(TutorialRealtimeData&, TutorialStepsEnum) {
  // On the owner's device this slot is its own step, whose entry action has already run when it
  // was set.
  if (_running && !_isLocalPlayerRoomOwner) HandleRemotePlayerStepUpdated();
}

void TutorialManager::OnRoomGuestCurrentStepDidChange(TutorialRealtimeData&, TutorialStepsEnum) {
  if (_running && _isLocalPlayerRoomOwner) HandleRemotePlayerStepUpdated();
}
