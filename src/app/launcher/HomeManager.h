#pragma once

#include "platform/engine/Component.h"

// Starts the iPhone push registration on its first frame.
class HomeManager : public platform::Component {
 public:
  void Start() override;
};
