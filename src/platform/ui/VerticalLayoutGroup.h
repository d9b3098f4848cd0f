#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

// Children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  void Rebuild() override;
};

}  // namespace platform::ui
