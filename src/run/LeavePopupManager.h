#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

// The pause screen's leave confirmation, on its own object: OK asks to leave, close and cancel close it.
class LeavePopupManager : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> _leaveOkButton;
  platform::Ref<platform::ui::Button> _leaveCloseButton;
  platform::Ref<platform::ui::Button> _leaveCancelButton;

  platform::Event<> OnLeaveGameClickEvent;

  // Raises the leave event each press; the popup stays open until the pause screen hides it.
  void OnQuitPress();

  void Awake() override;

 private:
  void Close();
};
