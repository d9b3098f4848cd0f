/*
 * Plays the shield's hit effect, a material animation plus a particle burst, at most once per
 * delayBetweenAnimation.
 */
#include "combat/EnemyShield.h"

#include "platform/engine/Device.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

void EnemyShield::Awake() {
  if (shield) _shieldMaterial = shield->GetMaterial();
}

void EnemyShield::OnDestroy() {
  if (_shieldMaterial) platform::render::Material::Destroy(_shieldMaterial);
}

void EnemyShield::Trigger(platform::Vector3 projectilePosition, platform::Vector3 robotPosition) {
  const double now = platform::Device::Current().GetTime().TimeSinceStart();
  if (now <= _lastColTime + delayBetweenAnimation) return;
  _lastColTime = now;
  if (_shieldMaterial) {
    // The sideways offset sets the rotation: robot x 1, projectile x 3 and precision 10 give 20.
    _shieldMaterial->SetFloat(ROTATION_X, -(robotPosition.x - projectilePosition.x) * rotatePrecision);
    _shieldMaterial->SetFloat(GAME_TIME, static_cast<float>(now - startAnimationTime));
  }
  if (ps) {
    // Clears particles still alive, so Play starts the burst afresh.
    ps->Stop(true, platform::render::ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
  }
}
