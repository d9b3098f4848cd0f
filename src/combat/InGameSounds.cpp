/*
 * The sound is named by a member pointer into the table, so callers pick a field and not an asset.
 */
#include "combat/InGameSounds.h"

#include "app/audio/AudioManager.h"

void PlayInGameSound(platform::audio::EventReference SFXInGameEvents::*event, platform::Vector3 position) {
  auto audio = AudioManager::Instance();
  auto sounds = SFXInGameEvents::instance();
  if (audio && sounds) audio->PlayOneShot((*sounds).*event, position);
}
