#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// Places the active children that have rectangles one after another, from their own sizes, starting at the
// top-left corner inside the padding. Layout runs after each LateUpdate and on demand.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;

  // Positions the children now.
  virtual void Rebuild() = 0;
  void LateUpdate() override { Rebuild(); }
  void OnEnable() override { Rebuild(); }
};

}  // namespace platform::ui
