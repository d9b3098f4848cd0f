/*
 * Opens one SDL window and divides it into equal phone slots for painters to fill. Open takes the
 * steps that can fail and undoes the earlier ones, so a constructed object holds both a window and
 * a renderer. A frame paints into the targets from TargetOf and ends with Present, which also
 * clears for the next frame.
 */
#include "platform/window/PhoneWindow.h"

#include "platform/window/DevicePainter.h"

namespace platform::window {

std::unique_ptr<PhoneWindow> PhoneWindow::Open(int phones, const std::string& title, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("no display to open a window on: ") + SDL_GetError();
    return nullptr;
  }
  // SDL falls back to a driver that shows nothing; only someone who asks for it by name gets it.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    why = "no display to open a window on";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Gaps lie only between phones: two need 2 * 390 + 12 = 792 pixels.
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        phones * DevicePainter::WIDTH + (phones - 1) * GAP, DevicePainter::HEIGHT, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    // The error text is copied before the cleanup, whose SDL calls could replace it.
    why = std::string("cannot open a window: ") + SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<PhoneWindow>(new PhoneWindow(phones, window, renderer));
}

PhoneWindow::PhoneWindow(int phones, SDL_Window* window, SDL_Renderer* renderer)
    : phones_(phones), window_(window), renderer_(renderer) {}

PhoneWindow::~PhoneWindow() {
  // The renderer goes before the window it draws to, and the video system after both.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PaintTarget PhoneWindow::TargetOf(int phone) const {
  // Phone 1 starts at x = 390 + 12 = 402; the index is not checked against the number of phones.
  return {renderer_, {phone * (DevicePainter::WIDTH + GAP), 0, DevicePainter::WIDTH, DevicePainter::HEIGHT}};
}

bool PhoneWindow::HandleEvents(const std::function<void(const SDL_Event& event)>& other) {
  SDL_Event event;
  bool open = true;
  // The queue is emptied even after a closing event, so later events still reach the callback.
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE)) {
      open = false;
    } else {
      other(event);
    }
  }
  return open;
}

void PhoneWindow::Present() {
  SDL_RenderPresent(renderer_);
  // Cleared straight after presenting, since SDL does not promise to keep the old contents; this
  // colour is what shows in the gaps.
  SDL_SetRenderDrawColor(renderer_, 20, 20, 24, 255);
  SDL_RenderClear(renderer_);
}

}  // namespace platform::window
