#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "platform/engine/Color.h"
#include "platform/window/PaintTarget.h"

namespace platform::window {

// A picture drawn in software into a surface, so that no display is needed: for screenshots, tests and
// benchmarks. Not copyable; the renderer lives as long as the picture.
class Picture {
 public:
  // A size below one pixel is refused with std::invalid_argument.
  Picture(int width, int height);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  // The whole picture as one target.
  PaintTarget Target() const { return {renderer_, {0, 0, Width(), Height()}}; }

  // The opaque colour at a pixel, in 0..1; std::out_of_range outside the picture.
  Color PixelAt(int x, int y) const;
  // Writes a PNG file; std::runtime_error naming the path when it cannot.
  void SavePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform::window
