/*
 * Keeps one device's display values behind static accessors that read and write the same
 * per-device state. Both setters that touch the safe area either clip it or reset it to the full
 * screen, so it stays within the current size.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/DeviceLocal.h"

namespace platform::render {
namespace {

struct ScreenState {
  int width = Screen::DEFAULT_WIDTH;
  int height = Screen::DEFAULT_HEIGHT;
  ScreenRect safeArea{0, 0, static_cast<float>(Screen::DEFAULT_WIDTH), static_cast<float>(Screen::DEFAULT_HEIGHT)};
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  bool fullScreen = true;
};

DeviceLocal<ScreenState> state;

// Clamps the corners rather than the size, and uses the clamped low corner as the lower bound of
// the high one, so width and height never come out negative. On a 1080 wide screen, x 1000 with
// width 200 becomes x 1000 with width 80.
ScreenRect Clip(ScreenRect area, int width, int height) {
  float x0 = std::clamp(area.x, 0.0f, static_cast<float>(width));
  float y0 = std::clamp(area.y, 0.0f, static_cast<float>(height));
  float x1 = std::clamp(area.x + area.width, x0, static_cast<float>(width));
  float y1 = std::clamp(area.y + area.height, y0, static_cast<float>(height));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

int Screen::Width() {
  return state->width;
}
int Screen::Height() {
  return state->height;
}
ScreenRect Screen::SafeArea() {
  return state->safeArea;
}
ScreenOrientation Screen::Orientation() {
  return state->orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
  state->orientation = orientation;
}
bool Screen::FullScreen() {
  return state->fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
  state->fullScreen = fullScreen;
}

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1)
    throw std::invalid_argument("Screen::SetSize : a screen needs at least one pixel, got " + std::to_string(width) +
                                "x" + std::to_string(height));
  ScreenState& s = *state;
  // Must be worked out before the size is overwritten, since it compares the safe area with the
  // old size.
  bool whole = s.safeArea.x == 0 && s.safeArea.y == 0 && s.safeArea.width == static_cast<float>(s.width) &&
               s.safeArea.height == static_cast<float>(s.height);
  s.width = width;
  s.height = height;
  s.safeArea =
      whole ? ScreenRect{0, 0, static_cast<float>(width), static_cast<float>(height)} : Clip(s.safeArea, width, height);
}

void Screen::SetSafeArea(ScreenRect area) {
  state->safeArea = Clip(area, state->width, state->height);
}

}  // namespace platform::render
