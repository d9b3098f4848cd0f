#pragma once

#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Layout on demand. Groups also lay out after every LateUpdate, so a mark only asks for what happens anyway.
class LayoutRebuilder {
 public:
  // Lays out every enabled layout group in the rectangle's subtree now, innermost first.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // Laid out after this frame's LateUpdate.
  static void MarkLayoutForRebuild(RectTransform& /*rect*/) {}
};

}  // namespace platform::ui
