/*
 * Binds the two volume buses once the sound banks are loaded, then forwards one-shots, loops and
 * volume changes to the audio system. Initialize starts the routine on the newest instance; until
 * that routine sets _isInitialized, the playing and volume methods return without effect. Success
 * is announced through OnAudioManagerInitialized, which MusicEvents uses to start a theme that was
 * asked for too early.
 */
#include "app/audio/AudioManager.h"

#include <exception>

#include "app/common/NewestInstance.h"
#include "platform/engine/Device.h"
#include "platform/prefs/Prefs.h"

namespace {
NewestInstance<AudioManager> instance_;
}

platform::Ref<AudioManager> AudioManager::Instance() {
  return instance_.Get();
}

void AudioManager::Awake() {
  instance_.TakeOver(this, "Found more than one AudioManager instance in the scene");
}

void AudioManager::OnDestroy() {
  instance_.Release(this);
}

void AudioManager::Initialize() {
  platform::Ref<AudioManager> manager = Instance();
  if (!manager) {
    platform::LogError("AudioManager::Initialize : there is no AudioManager in the scene");
    return;
  }
  // A call while the routine is waiting, or after it has succeeded, does nothing. A failed bus
  // lookup leaves both flags false, so a later call can try again.
  if (manager->_isInitialized || manager->_initializing) return;
  manager->_initializing = true;
  manager->StartRoutine(manager->InitializeRoutine());
}

platform::Routine AudioManager::InitializeRoutine() {
  co_await platform::WaitUntil{[] { return platform::audio::AudioSystem::Current().HaveAllBanksLoaded(); }};
  try {
    auto& audio = platform::audio::AudioSystem::Current();
    _soundsBus = audio.GetBus(SOUNDS_BUS_PATH);
    _musicBus = audio.GetBus(MUSIC_BUS_PATH);
  } catch (const std::exception& error) {
    _initializing = false;
    platform::LogError(std::string("AudioManager couldn't initialize properly : ") + error.what());
    co_return;
  }
  _initializing = false;
  // Set before the event below is raised: MusicEvents checks IsInitialized in its handler and
  // would put its start off again if this were still false.
  _isInitialized = true;
  platform::Prefs& prefs = platform::Prefs::Current();
  // The volumes go onto the buses before listeners hear of the success, so a loop started by a
  // listener does not begin at another level.
  _musicBus.SetVolume(prefs.GetFloat(MUSIC_VOLUME, DEFAULT_SOUND_VOLUME));
  _soundsBus.SetVolume(prefs.GetFloat(FX_VOLUME, DEFAULT_SOUND_VOLUME));
  OnAudioManagerInitialized->Invoke();
}

void AudioManager::PlayOneShot(const platform::audio::EventReference& event, platform::Vector3 position) {
  if (!_isInitialized) return;
  platform::audio::AudioSystem::Current().PlayOneShot(event, position);
}

platform::audio::EventInstance AudioManager::PlayLoop(const platform::audio::EventReference& event) {
  if (!_isInitialized) return {};
  platform::audio::EventInstance instance;
  try {
    instance = platform::audio::AudioSystem::Current().CreateInstance(event);
  } catch (const std::exception& error) {
    platform::LogError("AudioManager::PlayLoop : cannot create the loop instance of '" + event.path +
                       "' : " + error.what());
    return {};
  }
  // A handle can come back invalid without an exception, so this case is tested apart from the
  // catch above.
  if (!instance.IsValid()) {
    platform::LogError("AudioManager::PlayLoop : cannot start the audio loop from the created instance of '" +
                       event.path + "'");
    return instance;
  }
  instance.Start();
  // Released at once: the middleware frees it by itself once it has stopped.
  instance.Release();
  return instance;
}

void AudioManager::StopLoop(platform::audio::EventInstance instance) {
  if (!_isInitialized || !instance.IsValid()) return;
  instance.Stop(platform::audio::StopMode::AllowFadeOut);
}

void AudioManager::SetSoundsVolume(float volume) {
  if (_isInitialized) _soundsBus.SetVolume(volume);
}

void AudioManager::SetMusicVolume(float volume) {
  if (_isInitialized) _musicBus.SetVolume(volume);
}
