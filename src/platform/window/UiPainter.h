#pragma once

#include "platform/window/FontCache.h"
#include "platform/window/PaintTarget.h"
#include "platform/window/TextPainter.h"

namespace platform::window {

// Draws the current device's interface as its phone would, over what the target already holds: every shown
// graphic of the drawn canvases, by sorting order then hierarchy order, where the ui layer lays its
// rectangle out, the device's screen scaled uniformly onto the viewport (viewport width / screen width).
// Images and raw images are their colour; a sprite, until art exists, is a rectangle of the colour its name
// spells (neutral grey when none) tinted by the image's colour, framed darker, with the name in small text
// at its top left. Texts keep their size, alignment, colour and rich-text bold and colour, edged in a
// contrasting shade. Canvas groups fade, masks clip, and a selectable that is not interactable dims its
// target graphic by the disabled tint. A colour that is not a number draws magenta and is warned about once
// per object. Not copyable.
class UiPainter {
 public:
  // std::runtime_error naming the font file when one cannot be loaded.
  explicit UiPainter(const FontFiles& fonts = {});

  // Runs inside the device's scope; leaves the renderer's viewport and clipping as it found them.
  void Paint(const PaintTarget& target);

  // What a selectable that is not interactable multiplies its target graphic's colour by.
  static constexpr Color DISABLED_TINT{0.784f, 0.784f, 0.784f, 0.502f};
  // What a sprite whose name spells no colour is drawn in.
  static constexpr Color NEUTRAL_SPRITE{0.6f, 0.6f, 0.6f, 1};
  // The height, in viewport pixels, of a sprite's name.
  static constexpr int SPRITE_NAME_PIXELS = 11;

 private:
  FontCache fonts_;
  TextPainter text_;
};

}  // namespace platform::window
