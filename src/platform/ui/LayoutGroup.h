#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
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

 protected:
  // Anchors each laid-out child to the group's top-left corner; place(rect, extent so far, first) returns
  // the extent after the child. Returns the extent after the last child.
  template <class Place>
  float LayOutChildren(Place place) {
    float extent = 0;
    bool first = true;
    for (const auto& child : GetSceneObject().Children()) {
      if (!child->ActiveSelf()) continue;
      auto rect = child->GetComponent<RectTransform>();
      if (!rect) continue;
      rect->anchorMin = {0, 1};
      rect->anchorMax = {0, 1};
      extent = place(*rect, extent, first);
      first = false;
    }
    return extent;
  }
};

}  // namespace platform::ui
