#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform::render {
class ParticleSystem;
}

// A one-shot effect: plays on wake and removes its object when the system's cycle is over.
class Explosion : public platform::Component {
 public:
  void Awake() override;

 private:
  platform::Ref<platform::render::ParticleSystem> _ps;
};
