#pragma once

#include "platform/ui/Mask.h"

// A mask that clips what it shows but not the touches: its children take them also outside its rectangle.
class RaycastPassthroughMask : public platform::ui::Mask {
 public:
  bool IsRaycastLocationValid(platform::Vector2 /*screenPoint*/,
                              const platform::render::Camera* /*eventCamera*/) const override {
    return true;
  }
};
