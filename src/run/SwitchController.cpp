/*
 * Moves the local switch slot through Idle, SwitchRequest, Switching and SwitchDone. Button
 * presses and changes of the mate's slot both end in SetCurrentState, which writes the local slot
 * and raises the event; the mate's slot is only read. ResetSwitch has to come first in a run,
 * since it settles which slot is local and brings it back to Idle.
 */
#include "run/SwitchController.h"

#include <string>

#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"

namespace {

using Slot = platform::room::Property<SwitchRealtimeModel, SwitchStateEnum> SwitchRealtimeModel::*;

// Passing the negated local flag gives the mate's slot.
Slot SlotOf(bool roomOwner) {
  return roomOwner ? &SwitchRealtimeModel::roomOwnerSwitchState : &SwitchRealtimeModel::roomGuestSwitchState;
}

}  // namespace

void SwitchController::ResetSwitch(bool isLocalPlayerRoomOwner) {
  _isLocalPlayerRoomOwner = isLocalPlayerRoomOwner;
  _inRun = true;
  if (SwitchRealtimeModel* model = Model()) (model->*SlotOf(_isLocalPlayerRoomOwner)) = SwitchStateEnum::Idle;
  // Comes after the write to Idle: SetCurrentState ignores a state equal to the current one, so a
  // slot still at SwitchRequest would follow a new request without an event.
  FollowStandingRequest();
}

SwitchStateEnum SwitchController::CurrentLocalSwitchState() const {
  const SwitchRealtimeModel* model = Model();
  return model ? (model->*SlotOf(_isLocalPlayerRoomOwner)).Get() : SwitchStateEnum::Idle;
}

SwitchStateEnum SwitchController::MateSwitchState() const {
  const SwitchRealtimeModel* model = Model();
  return model ? (model->*SlotOf(!_isLocalPlayerRoomOwner)).Get() : SwitchStateEnum::Idle;
}

void SwitchController::SetCurrentState(SwitchStateEnum state) {
  SwitchRealtimeModel* model = Model();
  if (!model || state == CurrentLocalSwitchState()) return;
  platform::LogInfo("SwitchController::SetCurrentState : Setting new state: " + platform::EnumToString(state));
  // Entering Switching while the mate's slot shows SwitchRequest means this device is answering
  // that request, and the flag keeps it from being followed again after the reset. On the asking
  // device the mate already shows Switching, so the flag becomes false.
  if (state == SwitchStateEnum::Switching) _answeredRequestStands = MateSwitchState() == SwitchStateEnum::SwitchRequest;
  (model->*SlotOf(_isLocalPlayerRoomOwner)) = state;
  OnSwitchStateChangeEvent.Invoke(state);
}

void SwitchController::OnSwitchButtonClicked() {
  // From Idle a press asks for the switch; at SwitchRequest only the driver's press accepts it.
  // Presses in other states do nothing.
  const SwitchStateEnum local = CurrentLocalSwitchState();
  if (local == SwitchStateEnum::Idle) {
    SetCurrentState(SwitchStateEnum::SwitchRequest);
  } else if (local == SwitchStateEnum::SwitchRequest && PlayersManager::Instance().IsLocalPlayerDriver()) {
    SetCurrentState(SwitchStateEnum::Switching);
  }
}

void SwitchController::OnLocalSwitchIsDone() {
  SetCurrentState(SwitchStateEnum::SwitchDone);
}

void SwitchController::FollowMateRequest() {
  // FollowStandingRequest does not check the local slot, so without this test a switch under way
  // could fall back to SwitchRequest.
  if (CurrentLocalSwitchState() == SwitchStateEnum::Idle) FollowStandingRequest();
}

void SwitchController::OnModelReplaced(SwitchRealtimeModel* previous, SwitchRealtimeModel* current) {
  if (previous) {
    previous->roomOwnerSwitchStateDidChange.Unsubscribe(this, &SwitchController::OnRoomOwnerSwitchStateDidChange);
    previous->roomGuestSwitchStateDidChange.Unsubscribe(this, &SwitchController::OnRoomGuestSwitchStateDidChange);
  }
  if (!current) return;
  current->roomOwnerSwitchStateDidChange.Subscribe(this, &SwitchController::OnRoomOwnerSwitchStateDidChange);
  current->roomGuestSwitchStateDidChange.Subscribe(this, &SwitchController::OnRoomGuestSwitchStateDidChange);
  // Back in the room: what the mate wrote meanwhile came in the snapshot, without change events.
  if (previous && CurrentLocalSwitchState() == SwitchStateEnum::Idle) FollowStandingRequest();
}

void SwitchController::OnRoomOwnerSwitchStateDidChange(SwitchRealtimeModel&, SwitchStateEnum state) {
  // Changes of the local slot are ignored here, as SetCurrentState has already raised their event.
  if (!_isLocalPlayerRoomOwner) OnMateSwitchStateChange(state);
}

void SwitchController::OnRoomGuestSwitchStateDidChange(SwitchRealtimeModel&, SwitchStateEnum state) {
  if (_isLocalPlayerRoomOwner) OnMateSwitchStateChange(state);
}

void SwitchController::OnMateSwitchStateChange(SwitchStateEnum state) {
  if (!_inRun) return;
  // The mate's slot has moved on, so the next SwitchRequest in it is a new one.
  if (state != SwitchStateEnum::SwitchRequest) _answeredRequestStands = false;
  const SwitchStateEnum local = CurrentLocalSwitchState();
  // The local slot follows the mate one step at a time: a Switching that arrives at Idle is
  // ignored, and so is the mate's SwitchDone.
  if (state == SwitchStateEnum::SwitchRequest && local == SwitchStateEnum::Idle) {
    SetCurrentState(SwitchStateEnum::SwitchRequest);
  } else if (state == SwitchStateEnum::Switching && local == SwitchStateEnum::SwitchRequest) {
    SetCurrentState(SwitchStateEnum::Switching);
  }
}

void SwitchController::FollowStandingRequest() {
  // A mate not yet playing this run may still show a request left from the previous one.
  if (!_inRun || _answeredRequestStands || MateSwitchState() != SwitchStateEnum::SwitchRequest ||
      PlayersManager::Instance().MateHandler().CurrentState() != QyrPlayerStateEnum::Playing)
    return;
  SetCurrentState(SwitchStateEnum::SwitchRequest);
}
