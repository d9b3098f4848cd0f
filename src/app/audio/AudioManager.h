#pragma once

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

// The front end every sound goes through. Silent until the banks have loaded and both volume buses
// are bound; calls made before that are ignored, never queued.
class AudioManager : public platform::Component {
 public:
  static constexpr const char* MUSIC_VOLUME = "music_volume";
  static constexpr const char* FX_VOLUME = "fx_volume";
  static constexpr float DEFAULT_SOUND_VOLUME = 0.5f;
  static constexpr const char* SOUNDS_BUS_PATH = "bus:/VolumeControl/Sounds";
  static constexpr const char* MUSIC_BUS_PATH = "bus:/VolumeControl/Music";

  // The audio manager that woke last on this device; empty when none.
  static platform::Ref<AudioManager> Instance();
  // Raised once, when initialisation succeeds.
  static inline platform::DeviceLocal<platform::Event<>> OnAudioManagerInitialized;

  // Starts the initialisation routine on the class-level instance.
  static void Initialize();

  void PlayOneShot(const platform::audio::EventReference& event, platform::Vector3 position);
  // An empty handle when not initialised or when the instance cannot be created or started.
  platform::audio::EventInstance PlayLoop(const platform::audio::EventReference& event);
  // Lets the instance fade out as authored; nothing on an empty handle or before initialisation.
  void StopLoop(platform::audio::EventInstance instance);
  void SetSoundsVolume(float volume);
  void SetMusicVolume(float volume);

  bool IsInitialized() const { return _isInitialized; }

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine InitializeRoutine();

  platform::audio::Bus _soundsBus;
  platform::audio::Bus _musicBus;
  bool _isInitialized = false;
  bool _initializing = false;
};
