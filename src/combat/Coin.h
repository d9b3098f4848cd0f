#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

// A pickable coin of a road block, picked at most once; hidden for good once it has passed behind the car.
class Coin : public platform::Component {
 public:
  // References
  platform::Ref<platform::render::ParticleSystem> idleParticleSystem;
  platform::Ref<platform::render::ParticleSystem> pickedUpParticleSystem;
  platform::Ref<platform::render::MeshRenderer> _meshRenderer;
  // Settings
  float _visibilityThreshold = -0.1f;  // world z

  // True when this call picked the coin, false when it had been picked already. The pick-up animation
  // hides it; the driver's device also plays the pick-up particles and sound.
  bool PickupCoin();

  bool PickedUp() const { return _pickedUp; }

  void Start() override;
  void Update() override;

 private:
  platform::Ref<platform::render::Animator> _animator;
  bool _pickedUp = false;
  bool _isEnabled = false;
};
