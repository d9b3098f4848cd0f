/*
 * Translates mouse events into finger events on one device. Handle enters the device's scope
 * first, since ScreenPoint and the event system both work on the current device. False means the
 * event was left alone, so a caller can offer it to another phone.
 */
#include "platform/window/PointerInput.h"

#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"

namespace platform::window {

// On a 1170 x 2532 screen shown 390 wide at (402, 0), the scale is 3 and window pixel (402, 0)
// becomes (1.5, 2530.5).
Vector2 PointerInput::ScreenPoint(int x, int y) const {
  const float scale = static_cast<float>(render::Screen::Width()) / static_cast<float>(phone_.w);
  return {(static_cast<float>(x - phone_.x) + 0.5f) * scale,
          static_cast<float>(render::Screen::Height()) - (static_cast<float>(y - phone_.y) + 0.5f) * scale};
}

bool PointerInput::Handle(const SDL_Event& event) {
  // Also keeps ScreenPoint from dividing by a zero width.
  if (phone_.w <= 0 || phone_.h <= 0) return false;
  Device::Scope scope(device_);
  ui::EventSystem& events = ui::EventSystem::Current();
  const bool down = events.IsPointerDown(pointerId_);
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      const SDL_Point at{event.button.x, event.button.y};
      // A press while the finger is already down is ignored, so downs and ups stay paired.
      if (event.button.button != SDL_BUTTON_LEFT || down || SDL_PointInRect(&at, &phone_) == SDL_FALSE) return false;
      events.PointerDown(ScreenPoint(at.x, at.y), pointerId_);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (!down) return false;
      // A release the window never saw (let go outside it) lifts the finger at the first move after.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0)
        events.PointerUp(ScreenPoint(event.motion.x, event.motion.y), pointerId_);
      else
        events.PointerMove(ScreenPoint(event.motion.x, event.motion.y), pointerId_);
      return true;
    case SDL_MOUSEBUTTONUP:
      // The position is not tested, so a drag that ends outside the phone still lifts its finger.
      if (event.button.button != SDL_BUTTON_LEFT || !down) return false;
      events.PointerUp(ScreenPoint(event.button.x, event.button.y), pointerId_);
      return true;
    default: return false;
  }
}

}  // namespace platform::window
