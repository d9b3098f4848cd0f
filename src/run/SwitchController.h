#pragma once

#include "platform/engine/Component.h"

// The role switch of a run.
class SwitchController : public platform::Component {
 public:
  // The device's own switch slot back to idle.
  void ResetSwitch(bool isLocalPlayerRoomOwner);
};
