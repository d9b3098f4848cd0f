#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEvents.h"

class ShootButtonAnimationManager;

// The shooter's hold-to-fire button. A press counts only while enabled; every release is reported, so
// that firing stops even when the HUD was locked while the finger was down.
class ShootButton2 : public platform::Component,
                     public platform::ui::IPointerDownHandler,
                     public platform::ui::IPointerUpHandler {
 public:
  platform::Ref<ShootButtonAnimationManager> shootButtonAnimationManager;
  // True when pressed, false when released.
  platform::Event<bool> OnButtonStateChangedEvent;

  void SetEnabled(bool enabled) { _isEnabled = enabled; }
  bool IsEnabled() const { return _isEnabled; }
  void OnButtonPressed();
  void OnButtonReleased();

  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  void OnPointerUp(platform::ui::PointerEventData& eventData) override;

 private:
  bool _isEnabled = false;
};
