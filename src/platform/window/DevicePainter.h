#pragma once

#include "platform/window/PaintTarget.h"
#include "platform/window/ShapePalette.h"
#include "platform/window/UiPainter.h"
#include "platform/window/WorldPainter.h"

namespace platform::window {

// One phone's picture: the world through its main camera, then its interface over it, on the sky colour.
// The phone is a portrait screen of WIDTH x HEIGHT points at PIXELS_PER_POINT pixels each, its notch and
// home bar kept out of the safe area; a target of WIDTH x HEIGHT pixels shows it point for pixel.
class DevicePainter {
 public:
  static constexpr int WIDTH = 390;
  static constexpr int HEIGHT = 844;
  static constexpr int PIXELS_PER_POINT = 3;
  static constexpr int TOP_INSET = 47;
  static constexpr int BOTTOM_INSET = 34;

  // std::runtime_error naming the font file when one cannot be loaded.
  explicit DevicePainter(ShapePalette palette, const FontFiles& fonts = {});

  // Host side, inside the device's scope: makes the device's screen this phone's.
  static void UsePhoneScreen();

  // Fills the target's viewport; runs inside the device's scope.
  void Paint(const PaintTarget& target);

 private:
  Color sky_;
  WorldPainter world_;
  UiPainter ui_;
};

}  // namespace platform::window
