/*
 * The removal is scheduled once, at the start; without a particle system the delay is 0.
 */
#include "combat/ParticleSystemDestroyer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"

void ParticleSystemDestroyer::Start() {
  auto system = GetComponent<platform::render::ParticleSystem>();
  platform::Destroy(GetSceneObjectRef(), system ? system->Config().main.duration : 0);
}
