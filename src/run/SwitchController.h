#pragma once

#include "platform/engine/Event.h"
#include "platform/room/ReplicatedComponent.h"
#include "run/SwitchRealtimeModel.h"

// The role switch of a run: the shooter asks, the driver accepts, each device ends its own switch when
// its camera flight lands. Turns presses and the mate's slot into changes of the local slot.
class SwitchController : public platform::room::ReplicatedComponent<SwitchRealtimeModel> {
 public:
  // Raised with the local slot's new state, except for the silent reset to Idle.
  platform::Event<SwitchStateEnum> OnSwitchStateChangeEvent;

  // The local slot back to Idle without a log line or an event; then a request standing in the mate's
  // slot is followed, unless it is the one this device's last switch answered.
  void ResetSwitch(bool isLocalPlayerRoomOwner);
  SwitchStateEnum CurrentLocalSwitchState() const;
  void SetCurrentState(SwitchStateEnum state);
  void OnSwitchButtonClicked();
  void OnLocalSwitchIsDone();
  // At the local slot's Idle, a request standing in the mate's slot is followed (one made while this device
  // was out of the room came back without a change event).
  void FollowMateRequest();

 protected:
  void OnModelReplaced(SwitchRealtimeModel* previous, SwitchRealtimeModel* current) override;

 private:
  SwitchStateEnum MateSwitchState() const;
  void OnRoomOwnerSwitchStateDidChange(SwitchRealtimeModel& model, SwitchStateEnum state);
  void OnRoomGuestSwitchStateDidChange(SwitchRealtimeModel& model, SwitchStateEnum state);
  void OnMateSwitchStateChange(SwitchStateEnum state);
  void FollowStandingRequest();

  bool _isLocalPlayerRoomOwner = false;
  // Play started (the first reset); until then the slots belong to no run of this device.
  bool _inRun = false;
  // The mate's slot still shows the request this device's last switch answered.
  bool _answeredRequestStands = false;
};
