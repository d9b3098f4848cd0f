/*
 * Ties the object's lifetime to its particle system's main duration; without a particle system the
 * object stays.
 */
#include "combat/Explosion.h"

#include "platform/engine/Engine.h"
#include "platform/render/ParticleSystem.h"

void Explosion::Awake() {
  _ps = GetComponent<platform::render::ParticleSystem>();
  if (!_ps) return;
  _ps->Play();
  platform::Destroy(GetSceneObjectRef(), _ps->Config().main.duration);
}
