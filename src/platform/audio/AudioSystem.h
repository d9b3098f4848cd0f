#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioError.h"
#include "platform/audio/AudioProject.h"
#include "platform/audio/Bus.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"

namespace platform {
class Engine;
class Logger;
class Time;
}  // namespace platform

namespace platform::audio {

// One start of a sound, as a person would hear it.
struct PlayRecord {
  std::string event;
  bool oneShot = false;
  std::optional<Vector3> position;                        // one-shots
  std::uint64_t instance = 0;                             // 0 for one-shots
  std::vector<std::pair<std::string, float>> parameters;  // at the start, in name order
  float volume = 1;                                       // the product of the bus volumes on the way to the master bus
  std::int64_t frame = 0;
};

struct InstanceInfo {
  std::uint64_t id = 0;
  std::string event;
  PlaybackState state = PlaybackState::Stopped;
  bool released = false;
  std::map<std::string, float> parameters;
};

struct BankLoading {
  // Frames each bank takes to load, one bank after another; 0 loads them all in the first frame.
  int framesPerBank = 1;
  // While held, no bank loads (the host decides when the banks are ready).
  bool hold = false;
};

// The current device's sound middleware stand-in. Banks load over frames once it is first used;
// until all have loaded, every sound is ignored with a warning (never queued), and events and
// buses cannot be looked up. Unknown event, bus and parameter names are logged once each.
// Instances advance (fade-outs, lengths) on unscaled time after LateUpdate.
class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Created on first use with data/audio.json.
  static AudioSystem& Current();

  bool HaveAllBanksLoaded() const { return loadedBanks_ == project_.banks.size(); }
  std::size_t LoadedBankCount() const { return loadedBanks_; }
  // Raised once, in the frame the last bank loads.
  Event<> OnBanksLoaded;

  // Throws AudioError for an unknown path or before the banks have loaded.
  Bus GetBus(const std::string& path);
  // Throws AudioError for an unknown event; before the banks have loaded, gives an invalid
  // instance with a warning.
  EventInstance CreateInstance(const EventReference& event);
  // Fires the event once at a world position; ignored (logged) when unknown or not ready.
  void PlayOneShot(const EventReference& event, Vector3 position);

  // Host side.
  // Replaces the project and starts loading its banks again; throws std::invalid_argument for a bad one.
  void LoadProject(AudioProject project);
  void SetBankLoading(BankLoading loading);
  // Loads every remaining bank at once (raising OnBanksLoaded).
  void LoadAllBanksNow();

  // The newest PLAYED_CAPACITY starts, in order, and the count of every start so far.
  static constexpr std::size_t PLAYED_CAPACITY = 4096;
  const std::deque<PlayRecord>& Played() const { return played_; }
  std::size_t TotalPlayed() const { return totalPlayed_; }
  // The instances that exist now, by id.
  std::vector<InstanceInfo> Instances() const;
  // Whether an instance of the event is playing or fading out.
  bool IsPlaying(const std::string& eventPath) const;
  // Calls ignored because the banks had not loaded yet.
  int IgnoredBeforeReady() const { return ignoredBeforeReady_; }
  float BusVolume(const std::string& path) const;
  const AudioProject& Project() const { return project_; }

  // Engine side: one frame of loading and playback.
  void Advance();

 private:
  friend class Bus;
  friend class EventInstance;

  struct Instance {
    const AudioEventDefinition* definition = nullptr;
    PlaybackState state = PlaybackState::Stopped;
    bool released = false;
    double remaining = 0;  // of the fade-out while stopping, of the length while playing
    std::map<std::string, float> parameters;
  };

  const AudioEventDefinition* FindEvent(const std::string& path) const;
  void ReportUnknown(const std::string& kind, const std::string& name);
  float EffectiveVolume(const std::string& busPath) const;
  void FinishBank();
  Instance* FindInstance(std::uint64_t id);
  const Instance* FindInstance(std::uint64_t id) const;
  void StopInstance(std::uint64_t id, StopMode mode);
  void SetStopped(std::uint64_t id, Instance& instance);

  Engine& engine_;
  Time& time_;
  Logger& log_;
  EventToken hook_;
  AudioProject project_;
  BankLoading loading_;
  std::size_t loadedBanks_ = 0;
  int framesIntoBank_ = 0;
  bool announced_ = false;
  std::map<std::string, float> busVolumes_;
  std::map<std::uint64_t, Instance> instances_;
  std::uint64_t nextInstance_ = 1;
  void Record(PlayRecord record);

  std::deque<PlayRecord> played_;
  std::size_t totalPlayed_ = 0;
  std::set<std::string> reported_;
  int ignoredBeforeReady_ = 0;
};

}  // namespace platform::audio
