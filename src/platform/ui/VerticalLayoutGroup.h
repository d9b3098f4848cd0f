#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

// Children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  // Sets its own height to the children's plus the padding, so that nested groups and a scrolled content
  // grow with their rows.
  bool fitHeightToChildren = false;

  void Rebuild() override;
};

}  // namespace platform::ui
