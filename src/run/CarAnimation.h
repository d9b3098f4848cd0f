#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemConfig.h"

// The car's dragging sparks, from the sideways tilt: the middle burst while the tilt is 0, the right-tilt
// burst while it is positive, none while it is negative.
class CarAnimation : public platform::Component {
 public:
  struct BurstInfo {
    float time = 0;
    std::int16_t minCount = 1;
    std::int16_t maxCount = 1;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    float probability = 1;

    template <class V>
    void Members(V& v) {
      v("time", time);
      v("minCount", minCount);
      v("maxCount", maxCount);
      v("cycleCount", cycleCount);
      v("repeatInterval", repeatInterval);
      v("probability", probability);
    }
  };

  platform::gameevents::FloatVariable* inputX = nullptr;
  platform::Ref<platform::render::ParticleSystem> damageTiltDraggingVFX;
  BurstInfo burstInfoMiddleTilt;
  BurstInfo burstInfoRightTilt;

  void Awake() override;
  void Update() override;

 private:
  void SetEmissionBurst(const platform::render::ParticleBurst& burst);

  std::array<platform::render::ParticleBurst, 2> _bursts;
  bool _isDamageSparksPlaying = false;
  bool _areSparksContinuous = false;
};
