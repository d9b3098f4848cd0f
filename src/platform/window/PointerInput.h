#pragma once

#include <SDL2/SDL.h>

#include "platform/engine/Device.h"
#include "platform/engine/Vector2.h"

namespace platform::window {

// The mouse as one finger on one phone drawn in a window: a left press inside the phone's rectangle puts
// the finger down on that device through its event system, moves with the button held drag it (past the
// phone's edge too, as a finger keeps its touch), and the release lifts it (or the first move without the
// button, when the release happened outside the window). The phone's rectangle is in the window pixels the
// mouse events use, and shows the device's screen scaled by its width, as UiPainter draws it. Everything
// else is not this phone's. The finger's state is the event system's, so a phone that moves in the window
// simply gets a new one.
class PointerInput {
 public:
  // The mouse is finger `pointerId`, apart from any finger the host holds down for keys.
  PointerInput(Device& device, SDL_Rect phone, int pointerId = 0)
      : device_(device), phone_(phone), pointerId_(pointerId) {}

  // Sends the event to the device as its pointer event; true when it was this phone's.
  bool Handle(const SDL_Event& event);

 private:
  // The device's screen point (pixels, y up) under a window pixel's centre; inside the device's scope.
  Vector2 ScreenPoint(int x, int y) const;

  Device& device_;
  SDL_Rect phone_;
  int pointerId_;
};

}  // namespace platform::window
