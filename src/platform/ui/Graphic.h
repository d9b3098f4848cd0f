#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Camera.h"

namespace platform::ui {

class Canvas;

// Something drawn in a canvas: the base of images and texts, and the only thing pointers hit.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether pointers can hit it.
  bool raycastTarget = true;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // The canvas it draws in; null outside any canvas.
  Canvas* GetCanvas() const;
  // Whether a person sees it: enabled on an active object, in a drawn canvas, not fully transparent.
  bool IsShown() const;
  // The colour alpha times the canvas groups' alpha.
  float EffectiveAlpha() const;

  // Its own hit test inside its rectangle; accepts every point by default.
  virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const render::Camera* /*eventCamera*/) const {
    return true;
  }
};

}  // namespace platform::ui
