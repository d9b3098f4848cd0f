#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// The tutorial part of a run.
class TutorialManager : public platform::Component {
 public:
  bool _paused = true;

  // The end of the tutorial part on this device.
  platform::Event<> OnTutoDoneEvent;

  void StartTutorial(bool isLocalPlayerDriver, bool isLocalPlayerRoomOwner);
  // A joining device continues the tutorial from the replicated state.
  void OnPlayerJoin(bool isLocalPlayerDriver, bool isLocalPlayerRoomOwner);
  // A switch asked for, and one begun, during the tutorial part; the coaching that answers them comes later.
  void OnSwitchRequest() {}
  void OnSwitch() {}

  bool Started() const { return _started; }

 private:
  bool _started = false;
};
