#include "combat/Coin.h"

#include "app/audio/AudioManager.h"
#include "app/audio/SFXInGameEvents.h"
#include "online/PlayersManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Random.h"

namespace {
constexpr const char* PICKUP = "pickedUp";
constexpr const char* DELAY = "delay";
}  // namespace

void Coin::Start() {
  // The scene sets the references after the component is added, so they are read on the first frame.
  _animator = GetComponentInChildren<platform::render::Animator>();
  // Coins of one block do not turn in step.
  if (_animator) _animator->SetFloat(DELAY, platform::Device::Current().GetRandom().Value());
  _isEnabled = _meshRenderer && _meshRenderer->Enabled();
}

void Coin::Update() {
  if (!_isEnabled || GetTransform().Position().z >= _visibilityThreshold) return;
  _meshRenderer->SetEnabled(false);
  _isEnabled = false;
}

bool Coin::PickupCoin() {
  if (_pickedUp) return false;
  _pickedUp = true;
  if (idleParticleSystem)
    idleParticleSystem->Stop(true, platform::render::ParticleSystemStopBehavior::StopEmittingAndClear);
  if (_animator) _animator->SetBool(PICKUP, true);
  if (PlayersManager::Instance().IsLocalPlayerDriver()) {
    if (pickedUpParticleSystem) pickedUpParticleSystem->Play();
    auto audio = AudioManager::Instance();
    auto sounds = SFXInGameEvents::instance();
    if (audio && sounds) audio->PlayOneShot(sounds->coinPickedUp, GetTransform().Position());
  }
  return true;
}
