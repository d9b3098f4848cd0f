#pragma once

#include "platform/audio/AudioProject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// The interface sounds, set in scene data and read through the class-level instance.
class UIMenusEvents : public platform::Component {
 public:
  // The menu table that woke last on this device; empty when none.
  static platform::Ref<UIMenusEvents> instance();

  platform::audio::EventReference gameLogoJingle;
  platform::audio::EventReference gameStarts;
  platform::audio::EventReference clickUI;

  void Awake() override;
  void OnDestroy() override;
};
