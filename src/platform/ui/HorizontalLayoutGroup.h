#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

// Children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  void Rebuild() override;
};

}  // namespace platform::ui
