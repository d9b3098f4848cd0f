#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::audio {

// A reference to an authored sound event, as scene data holds it.
struct EventReference {
  std::string path;  // "event:/UI/Click"
  bool IsNull() const { return path.empty(); }
};

struct AudioEventDefinition {
  std::string path;
  std::string bus = "bus:/";
  bool loop = false;
  // Seconds a non-looping instance plays before it stops by itself; 0 plays until stopped.
  float length = 0;
  // Seconds an instance takes to stop when stopping allows the fade-out.
  float fadeOut = 0;
  // The named parameters an instance accepts.
  std::vector<std::string> parameters;

  template <class V>
  void Members(V& visit) {
    visit("path", path);
    visit("bus", bus);
    visit("loop", loop);
    visit("length", length);
    visit("fadeOut", fadeOut);
    visit("parameters", parameters);
  }
};

// What the sound project holds: banks to load, buses by path, events by path. "bus:/" (the
// master bus) always exists.
struct AudioProject {
  std::vector<std::string> banks;
  std::vector<std::string> buses;
  std::vector<AudioEventDefinition> events;

  template <class V>
  void Members(V& visit) {
    visit("banks", banks);
    visit("buses", buses);
    visit("events", events);
  }

  // Throws std::invalid_argument naming the bad entry.
  void Validate() const;
  // Reads and validates a project file; an unreadable or invalid one is logged and gives an
  // empty project, in which every event and bus is unknown.
  static AudioProject FromFile(const std::filesystem::path& file);
};

}  // namespace platform::audio
