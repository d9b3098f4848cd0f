/*
 * Turns the keyboard's state into gravity and one held finger. Gravity is set on each call, while
 * shooting_ remembers the finger so that only a change of the shoot key sends a pointer event.
 */
#include "platform/window/KeyControls.h"

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform::window {

void KeyControls::Apply(const Uint8* keyboard) {
  const float lean = static_cast<float>(keyboard[keys_.right] != 0) - static_cast<float>(keyboard[keys_.left] != 0);
  input::Input::HostSetGravity({lean * TILT, -1, 0});

  auto& events = ui::EventSystem::Current();
  const bool shoot = keyboard[keys_.shoot] != 0;
  if (shoot && !shooting_) {
    // Pressed where the button is now; it is only there while the run's interface shows it.
    auto button = Device::Current().GetEngine().Find("ShootButton");
    // shooting_ stays false here, so a key still held tries again on the next call.
    if (!button || !button->ActiveInHierarchy()) return;
    auto rect = button->GetComponent<ui::RectTransform>();
    if (!rect) return;
    shootAt_ = rect->ScreenRectangle().Center();
    events.PointerDown(shootAt_, SHOOT_FINGER);
    shooting_ = true;
  } else if (!shoot && shooting_) {
    // The finger may already be up in the event system; shooting_ is cleared either way, so the
    // next press works.
    if (events.IsPointerDown(SHOOT_FINGER)) events.PointerUp(shootAt_, SHOOT_FINGER);
    shooting_ = false;
  }
}

}  // namespace platform::window
