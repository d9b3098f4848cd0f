#pragma once

#include "platform/engine/Component.h"

// An explosion effect that removes its object once its particle system's main duration has passed.
class ParticleSystemDestroyer : public platform::Component {
 public:
  void Start() override;
};
