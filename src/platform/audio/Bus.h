#pragma once

#include <string>

namespace platform::audio {

class AudioSystem;

// Handle of a mixing bus of the current device's audio system.
class Bus {
 public:
  Bus() = default;

  bool IsValid() const { return system_ != nullptr; }
  const std::string& Path() const { return path_; }
  // 0..1; values outside are clamped, with a warning; NaN is refused with an error log.
  void SetVolume(float volume);
  float Volume() const;

 private:
  friend class AudioSystem;
  Bus(AudioSystem* system, std::string path) : system_(system), path_(std::move(path)) {}

  AudioSystem* system_ = nullptr;
  std::string path_;
};

}  // namespace platform::audio
