#pragma once

#include <SDL2/SDL.h>

namespace platform::window {

// Where one device's picture goes: a renderer (a window's, or a software one drawing into a surface) and
// the rectangle of it that is this device's screen, in pixels.
struct PaintTarget {
  SDL_Renderer* renderer = nullptr;
  SDL_Rect viewport{0, 0, 0, 0};
};

}  // namespace platform::window
