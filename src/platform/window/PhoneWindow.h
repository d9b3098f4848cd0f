#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/window/PaintTarget.h"

namespace platform::window {

// One window on the display holding phones side by side, each WIDTH x HEIGHT pixels of the device painter,
// a thin gap apart. Not copyable; closes the window and the video system with it.
class PhoneWindow {
 public:
  // Empty when no display can show it, `why` then saying so in one line.
  static std::unique_ptr<PhoneWindow> Open(int phones, const std::string& title, std::string& why);
  ~PhoneWindow();
  PhoneWindow(const PhoneWindow&) = delete;
  PhoneWindow& operator=(const PhoneWindow&) = delete;

  // Handles what the window received since the last call, passing on every event but those that end it.
  // False once the window is closed or Escape pressed.
  bool HandleEvents(const std::function<void(const SDL_Event& event)>& other);

  int Phones() const { return phones_; }
  PaintTarget TargetOf(int phone) const;
  // Shows what was painted since the last call.
  void Present();

  static constexpr int GAP = 12;

 private:
  PhoneWindow(int phones, SDL_Window* window, SDL_Renderer* renderer);
  int phones_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace platform::window
