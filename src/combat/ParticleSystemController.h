#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform::render {
class ParticleSystem;
}

// A particle system that plays from the first frame with its emission off, so that switching emission
// on starts particles without restarting the system.
class ParticleSystemController : public platform::Component {
 public:
  platform::Ref<platform::render::ParticleSystem> ps;  // editor

  void Emission(bool on);
  bool isEmitting() const;

  void Start() override;
  // The editor's reset.
  void Reset();
};
