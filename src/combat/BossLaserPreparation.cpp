/*
 * Plays a warning by feeding two shader values from one timed routine. Awake fetches the material
 * that Show writes to, OnEnable starts the routine and the sound, and OnDisable stops the routine
 * and returns both values to 0.
 */
#include "combat/BossLaserPreparation.h"

#include "app/audio/AudioManager.h"
#include "app/audio/SFXInGameEvents.h"
#include "combat/TimedStages.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"

void BossLaserPreparation::Awake() {
  auto renderer = GetComponent<platform::render::MeshRenderer>();
  if (!renderer) {
    platform::LogError("BossLaserPreparation::Awake : no mesh renderer on " + Name());
    return;
  }
  _laserPrepMaterial = renderer->GetMaterial();
  Show(0, 0);
}

void BossLaserPreparation::OnEnable() {
  // Each stage starts from the pair the previous one ended on, so nothing jumps: (0,0) to (1,0),
  // then to (1,1), then back to (0,0). With the default timings this takes 0.5 + 0.5 + 0.25 = 1.25
  // s.
  _routine = StartRoutine(PlayTimedStages({{windUpTiming, [this](float t) { Show(t, 0); }},
                                           {hoverTiming, [this](float t) { Show(1, t); }},
                                           {fadeOutTiming, [this](float t) { Show(1 - t, 1 - t); }}},
                                          StageClock::Scaled));
  auto audio = AudioManager::Instance();
  auto sounds = SFXInGameEvents::instance();
  if (audio && sounds) audio->PlayOneShot(sounds->laserBoss, GetTransform().Position());
}

void BossLaserPreparation::OnDisable() {
  // Stopped before the reset, so that no later step of the routine can overwrite the zeros.
  StopRoutine(_routine);
  Show(0, 0);
}

void BossLaserPreparation::OnDestroy() {
  // The material obtained in Awake belongs to this component, which therefore has to destroy it.
  if (_laserPrepMaterial) platform::render::Material::Destroy(_laserPrepMaterial);
}

void BossLaserPreparation::Show(float scaleAndAlpha, float finalScaleTransition) {
  // Without a mesh renderer the stages still run, but they change nothing.
  if (!_laserPrepMaterial) return;
  _laserPrepMaterial->SetFloat(ScaleAndAlpha, scaleAndAlpha);
  _laserPrepMaterial->SetFloat(FinalScaleTransition, finalScaleTransition);
}
