#pragma once

#include "platform/engine/Component.h"

// The explosion effects of the live run, moved back at the world speed.
class ExplosionsManager : public platform::Component {
 public:
  float _speed = 0;
  bool _paused = true;
};
