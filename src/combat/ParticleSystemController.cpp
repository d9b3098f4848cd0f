/*
 * Finds the particle system, mutes its emission and starts it, leaving later switching to
 * Emission.
 */
#include "combat/ParticleSystemController.h"

#include "platform/render/ParticleSystem.h"

void ParticleSystemController::Start() {
  Reset();
}

void ParticleSystemController::Reset() {
  // A system set in the editor is kept; the object's own is looked up only when none is.
  if (!ps) ps = GetComponent<platform::render::ParticleSystem>();
  if (!ps) return;
  ps->SetEmissionEnabled(false);
  ps->Play();
}

void ParticleSystemController::Emission(bool on) {
  if (ps) ps->SetEmissionEnabled(on);
}

bool ParticleSystemController::isEmitting() const {
  return ps && ps->IsEmitting();
}
