#pragma once

#include <string>

#include "platform/engine/Component.h"

// Reports the screen event `parameter` each time it becomes active.
class AnalyticsEventOnEnable : public platform::Component {
 public:
  std::string parameter;

  void OnEnable() override;
};
