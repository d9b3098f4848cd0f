#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// The main theme: one looping instance whose "gamestate" parameter switches between the menu and the run.
class MusicEvents : public platform::Component {
 public:
  enum class MusicState { MainMenu = 0, MainGame = 1 };
  static constexpr const char* GAME_STATE_PARAMETER = "gamestate";

  // The music table that woke last on this device; empty when none.
  static platform::Ref<MusicEvents> instance();

  platform::audio::EventReference mainTheme;
  MusicState currentState = MusicState::MainMenu;

  // Starts the theme in a state, changes the state of the running theme, or stops it. A start asked
  // for before the audio front end is ready waits for it and then plays in the last state requested.
  void PlayMainMusic(MusicState state, bool play);
  void SetMusicState(MusicState state);

  bool IsMainMusicPlaying() const { return _mainMusicPlaying; }
  const platform::audio::EventInstance& MainMusic() const { return _mainMusic; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAudioManagerInitialized();

  platform::audio::EventInstance _mainMusic;
  bool _mainMusicPlaying = false;
  bool _startWhenAudioReady = false;
};
