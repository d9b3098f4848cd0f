/*
 * Composes one device's frame back to front into a single target: sky fill, world, then interface.
 */
#include "platform/window/DevicePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"

namespace platform::window {
namespace {

// Behind everything the camera does not meet, when the palette names no "Sky".
constexpr Color DEFAULT_SKY{0.55f, 0.75f, 0.95f, 1};

// Clamps before scaling, so an overbright channel stays 255 instead of wrapping; 0.55 gives 140.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

// sky_ is declared before world_, so it reads the palette before the move empties it.
DevicePainter::DevicePainter(ShapePalette palette, const FontFiles& fonts)
    : sky_(palette.Named("Sky").value_or(DEFAULT_SKY)), world_(std::move(palette)), ui_(fonts) {}

void DevicePainter::UsePhoneScreen() {
  render::Screen::SetSize(WIDTH * PIXELS_PER_POINT, HEIGHT * PIXELS_PER_POINT);
  // The rectangle starts above the home bar: y is 34 * 3 = 102 and the height (844 - 47 - 34) * 3
  // = 2289.
  render::Screen::SetSafeArea({0, static_cast<float>(BOTTOM_INSET * PIXELS_PER_POINT),
                               static_cast<float>(WIDTH * PIXELS_PER_POINT),
                               static_cast<float>((HEIGHT - TOP_INSET - BOTTOM_INSET) * PIXELS_PER_POINT)});
}

void DevicePainter::Paint(const PaintTarget& target) {
  SDL_SetRenderDrawColor(target.renderer, Channel(sky_.r), Channel(sky_.g), Channel(sky_.b), 255);
  SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(target.renderer, &previous);
  SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_NONE);
  // A filled rectangle rather than SDL_RenderClear, which ignores the viewport and would wipe the
  // phones beside this one.
  SDL_RenderFillRect(target.renderer, &target.viewport);
  SDL_SetRenderDrawBlendMode(target.renderer, previous);
  world_.Paint(target);
  ui_.Paint(target);
}

}  // namespace platform::window
