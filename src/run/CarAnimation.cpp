/*
 * Polls the tilt each frame and starts, stops or reshapes the sparks to match. Two flags remember
 * what the particle system was last told, so it is touched only on a change.
 */
#include "run/CarAnimation.h"

namespace {

platform::render::ParticleBurst ToBurst(const CarAnimation::BurstInfo& info) {
  return {.time = info.time,
          .minCount = info.minCount,
          .maxCount = info.maxCount,
          .cycles = info.cycleCount,
          .interval = info.repeatInterval,
          .probability = info.probability};
}

}  // namespace

void CarAnimation::Awake() {
  // Index 0 is the middle burst, 1 the right one; Update relies on this order.
  _bursts = {ToBurst(burstInfoMiddleTilt), ToBurst(burstInfoRightTilt)};
  SetEmissionBurst(_bursts[0]);
}

void CarAnimation::SetEmissionBurst(const platform::render::ParticleBurst& burst) {
  if (!damageTiltDraggingVFX) return;
  // The configuration is edited as a copy and handed back whole. Only the first burst is replaced;
  // further ones stay.
  platform::render::ParticleSystemConfig config = damageTiltDraggingVFX->Config();
  if (config.emission.bursts.empty())
    config.emission.bursts.push_back(burst);
  else
    config.emission.bursts[0] = burst;
  damageTiltDraggingVFX->Configure(config);
}

void CarAnimation::Update() {
  if (!inputX || !damageTiltDraggingVFX) return;
  const float v = inputX->Value();
  if (v < 0) {
    if (_isDamageSparksPlaying) {
      damageTiltDraggingVFX->Stop();
      _isDamageSparksPlaying = false;
    }
  } else if (!_isDamageSparksPlaying) {
    damageTiltDraggingVFX->Play();
    _isDamageSparksPlaying = true;
  }
  // While stopped, the burst choice is left alone and is corrected at the next start.
  if (!_isDamageSparksPlaying) return;
  if (v != 0 && !_areSparksContinuous) {
    SetEmissionBurst(_bursts[1]);
    _areSparksContinuous = true;
  } else if (v == 0 && _areSparksContinuous) {
    SetEmissionBurst(_bursts[0]);
    _areSparksContinuous = false;
  }
}
