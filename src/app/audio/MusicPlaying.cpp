/*
 * Turns two calls without arguments into a start or a state change of the theme on the current
 * MusicEvents instance, logging an error when there is none.
 */
#include "app/audio/MusicPlaying.h"

#include "app/audio/MusicEvents.h"
#include "platform/engine/Logger.h"

namespace {
void Play(MusicEvents::MusicState state) {
  platform::Ref<MusicEvents> music = MusicEvents::instance();
  if (!music) {
    platform::LogError("MusicPlaying : there is no music event table in the scene");
    return;
  }
  music->PlayMainMusic(state, true);
}
}  // namespace

void MusicPlaying::PlayMainMenuMusic() {
  Play(MusicEvents::MusicState::MainMenu);
}

void MusicPlaying::PlayMainGameMusic() {
  Play(MusicEvents::MusicState::MainGame);
}
