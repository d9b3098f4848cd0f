#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Camera.h"

namespace platform::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a drawn UI tree. A root canvas covers the screen; canvases draw by sorting order (higher on
// top), then hierarchy order. A disabled canvas shows nothing and takes no pointer.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The camera given to pointer events of a camera canvas; overlays report none.
  Ref<render::Camera> worldCamera;
  int sortingOrder = 0;
  // A nested canvas sorts on its own only with this set.
  bool overrideSorting = false;
  // Canvas units per screen pixel divisor: a root canvas is (screen size / scaleFactor) units wide.
  float scaleFactor = 1;

  // No canvas above it in the hierarchy.
  bool IsRootCanvas() const;
  // The root canvas this one draws in (itself at the root).
  Canvas& RootCanvas();
  // The canvas the object draws in: its own or the nearest parent's; null outside any canvas.
  static Canvas* Of(const SceneObject& object);
  // Whether it and every canvas above it are enabled and active.
  bool IsDrawn() const;
  // The camera of its pointer events: none for an overlay.
  Ref<render::Camera> EventCamera() const;
  // The sorting order that applies (its own when root or overriding, else its parent's).
  int EffectiveSortingOrder() const;
};

}  // namespace platform::ui
