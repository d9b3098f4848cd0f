#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace platform::render {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace platform::render

// The ripple on an enemy's shield when a projectile of the wrong colour strikes it; each device shows its own.
class EnemyShield : public platform::Component {
 public:
  static constexpr const char* ROTATION_X = "_rotationX";
  static constexpr const char* GAME_TIME = "_GameTime";

  // Editor.
  platform::Ref<platform::render::ParticleSystem> ps;
  float rotatePrecision = 1;
  float startAnimationTime = 0.1f;
  float delayBetweenAnimation = 0.2f;  // seconds of game time
  platform::Ref<platform::render::Renderer> shield;

  // Ignored within delayBetweenAnimation of the last ripple.
  void Trigger(platform::Vector3 projectilePosition, platform::Vector3 robotPosition);

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Ref<platform::render::Material> _shieldMaterial;
  double _lastColTime = 0;
};
