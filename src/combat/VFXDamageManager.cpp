/*
 * Remembers whether the damage effects are on and plays those of the local role.
 */
#include "combat/VFXDamageManager.h"

#include "online/PlayersManager.h"

namespace {
void Play(const platform::Ref<platform::render::ParticleSystem>& system) {
  if (system) system->Play();
}
void Stop(const platform::Ref<platform::render::ParticleSystem>& system) {
  if (system) system->Stop();
}
}  // namespace

void VFXDamageManager::StartPlay() {
  _playing = true;
  // Any role other than driver gets the shooter's look.
  if (PlayersManager::Instance().IsLocalPlayerDriver()) {
    Play(_driverDmgVFX);
    Play(_damageTiltDraggingVFX);
  } else {
    Play(_shooterDmgVFX);
  }
}

void VFXDamageManager::StopPlay() {
  _playing = false;
  StopAll();
}

void VFXDamageManager::OnSwitch() {
  if (!_playing) return;
  // Stops both looks before restarting, or the old role's smoke would keep playing beside the new
  // one.
  StopPlay();
  StartPlay();
}

void VFXDamageManager::StopAll() {
  Stop(_driverDmgVFX);
  Stop(_shooterDmgVFX);
  Stop(_damageTiltDraggingVFX);
}
