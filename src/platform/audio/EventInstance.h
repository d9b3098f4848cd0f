#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::audio {

class AudioSystem;

enum class PlaybackState { Playing, Stopping, Stopped };
enum class StopMode { AllowFadeOut, Immediate };

// Handle of one instance of a sound event. A released instance frees itself once stopped; from
// then on the handle is invalid and every call on it does nothing.
class EventInstance {
 public:
  EventInstance() = default;

  bool IsValid() const;
  // Plays (again, from the start, when already playing).
  void Start();
  // With AllowFadeOut the instance fades for the event's fade-out time, then stops.
  void Stop(StopMode mode = StopMode::AllowFadeOut);
  void Release();
  // An unknown parameter name is logged once and ignored; false then, and on an invalid handle.
  bool SetParameter(const std::string& name, float value);
  std::optional<float> GetParameter(const std::string& name) const;
  PlaybackState State() const;
  std::uint64_t Id() const { return id_; }

 private:
  friend class AudioSystem;
  EventInstance(AudioSystem* system, std::uint64_t id) : system_(system), id_(id) {}

  AudioSystem* system_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace platform::audio
