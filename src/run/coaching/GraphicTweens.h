#pragma once

#include "platform/engine/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

// Fades of the coaching's images and texts. Each targets the graphic itself, so killing the graphic's
// tweens stops it and it is dropped once the graphic is destroyed.
namespace coaching {

inline platform::tween::Tween FadeGraphic(platform::ui::Graphic& graphic, float alpha, float duration) {
  platform::ui::Graphic* target = &graphic;
  return platform::tween::ToAlpha([target] { return target->color; },
                                  [target](platform::Color color) { target->color = color; }, alpha, duration)
      .SetTarget(graphic);
}

}  // namespace coaching
