#pragma once

#include "platform/engine/Vector2.h"

namespace platform::render {

// A rectangle in pixels, origin bottom-left, y up.
struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// What the device's display is: size in pixels, safe area, orientation, full-screen flag. Per device;
// the host sets size and safe area, the game reads them and may ask for an orientation.
class Screen {
 public:
  static int Width();
  static int Height();
  static ScreenRect SafeArea();
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static bool FullScreen();
  static void SetFullScreen(bool fullScreen);

  // Host side. A size below one pixel is refused with std::invalid_argument; the safe area is clipped to
  // the screen and follows a size change only when it covered the whole screen.
  static void SetSize(int width, int height);
  static void SetSafeArea(ScreenRect area);

  static constexpr int DEFAULT_WIDTH = 1080;
  static constexpr int DEFAULT_HEIGHT = 1920;
};

}  // namespace platform::render
