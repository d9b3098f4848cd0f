#pragma once

#include "platform/engine/CallList.h"
#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

// A button held down: onPress when a pointer goes down on it (while enabled), onRelease at every pointer up,
// so a hold that began before a disabling still ends.
class HoldableButton : public platform::Component,
                       public platform::ui::IPointerDownHandler,
                       public platform::ui::IPointerUpHandler {
 public:
  platform::CallList<> onPress;
  platform::CallList<> onRelease;

  // Whether presses count; the component itself stays enabled (Component::SetEnabled is hidden here).
  void SetEnabled(bool enabled) { _isEnabled = enabled; }
  bool IsEnabled() const { return _isEnabled; }

  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  void OnPointerUp(platform::ui::PointerEventData& eventData) override;

 private:
  bool _isEnabled = true;
};
