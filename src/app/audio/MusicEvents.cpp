/*
 * Runs the main theme as a single loop obtained from AudioManager. PlayMainMusic starts it, moves
 * it to another state or stops it. A start asked for while the front end is not initialised is
 * kept in currentState and _startWhenAudioReady, and OnAudioManagerInitialized replays it.
 */
#include "app/audio/MusicEvents.h"

#include "app/audio/AudioManager.h"
#include "app/common/NewestInstance.h"
#include "platform/engine/Logger.h"

namespace {
NewestInstance<MusicEvents> instance_;
}

platform::Ref<MusicEvents> MusicEvents::instance() {
  return instance_.Get();
}

void MusicEvents::Awake() {
  instance_.TakeOver(this, "MusicEvents::Awake : found more than one music event table in the scene");
  AudioManager::OnAudioManagerInitialized->Subscribe(this, &MusicEvents::OnAudioManagerInitialized);
}

void MusicEvents::OnDestroy() {
  AudioManager::OnAudioManagerInitialized->Unsubscribe(this, &MusicEvents::OnAudioManagerInitialized);
  // With play false this stops a running loop or cancels a waiting start; the state argument is
  // not read on that path.
  PlayMainMusic(currentState, false);
  instance_.Release(this);
}

void MusicEvents::PlayMainMusic(MusicState state, bool play) {
  if (play && !_mainMusicPlaying) {
    platform::Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio || !audio->IsInitialized()) {
      // An empty loop now would stay silent for the session: start once the banks are ready.
      currentState = state;
      _startWhenAudioReady = true;
      return;
    }
    _startWhenAudioReady = false;
    _mainMusic = audio->PlayLoop(mainTheme);
    _mainMusicPlaying = true;
    SetMusicState(state);
  } else if (play) {
    SetMusicState(state);
  } else if (_mainMusicPlaying) {
    if (platform::Ref<AudioManager> audio = AudioManager::Instance()) audio->StopLoop(_mainMusic);
    _mainMusicPlaying = false;
  } else {
    _startWhenAudioReady = false;
  }
}

void MusicEvents::SetMusicState(MusicState state) {
  currentState = state;
  // The enumerator's number is the parameter's value: MainMenu sends 0 and MainGame sends 1.
  _mainMusic.SetParameter(GAME_STATE_PARAMETER, static_cast<float>(state));
}

void MusicEvents::OnAudioManagerInitialized() {
  if (_startWhenAudioReady) PlayMainMusic(currentState, true);
}
