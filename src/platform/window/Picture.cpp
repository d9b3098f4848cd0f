/*
 * Pairs a 32-bit surface with a software renderer that draws into it, so what painters draw
 * through Target can be read back or saved straight from memory.
 */
#include "platform/window/Picture.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

namespace platform::window {

Picture::Picture(int width, int height) {
  if (width < 1 || height < 1) throw std::invalid_argument("a picture needs at least one pixel");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // A constructor that throws gets no destructor call, so the surface is released here.
    SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("cannot draw into a picture: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Picture::~Picture() {
  // The renderer draws into the surface, so it has to go first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

Color Picture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) throw std::out_of_range("pixel outside the picture");
  // Rows are stepped by pitch, their length in bytes, which may exceed width * 4 through padding.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, 4);
  Uint8 r = 0, g = 0, b = 0;
  // Decoding by the surface's format gives the right channels on either byte order; the stored
  // alpha is dropped.
  SDL_GetRGB(pixel, surface_->format, &r, &g, &b);
  auto unit = [](Uint8 value) { return static_cast<float>(value) / 255.0f; };
  return {unit(r), unit(g), unit(b), 1};
}

void Picture::SavePng(const std::string& path) const {
  if (IMG_SavePNG(surface_, path.c_str()) != 0)
    throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace platform::window
