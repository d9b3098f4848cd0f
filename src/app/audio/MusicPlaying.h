#pragma once

#include "platform/engine/Component.h"

// The two theme states, for editor-wired events.
class MusicPlaying : public platform::Component {
 public:
  void PlayMainMenuMusic();
  void PlayMainGameMusic();
};
