#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "platform/engine/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/window/FontCache.h"

namespace platform::window {

// Lays rich-text spans out in a box, wrapped at its width at spaces and line breaks, aligned, and draws
// them, each glyph edged in a contrasting shade. Boxes are in the renderer's pixels, y down; lines may run
// past the box's height.
class TextPainter {
 public:
  explicit TextPainter(FontCache& fonts) : fonts_(fonts) {}

  struct Look {
    int pixelSize = 16;
    ui::TextAlignment alignment = ui::TextAlignment::Center;
    Color color = Color::White();  // of spans without a colour of their own
    Color tint = Color::White();   // multiplies every span's colour: fades and dimming
  };
  void Draw(SDL_Renderer* renderer, const SDL_FRect& box, const std::vector<ui::RichTextSpan>& spans, const Look& look);

  // The edge is one pixel wide for every this many pixels of text size, at least one.
  static constexpr float EDGE_PER_PIXELS = 24;

 private:
  FontCache& fonts_;
};

}  // namespace platform::window
