#include "platform/audio/AudioProject.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/engine/Logger.h"
#include "platform/json/Json.h"

namespace platform::audio {

void AudioProject::Validate() const {
  for (const auto& bank : banks) {
    if (bank.empty()) throw std::invalid_argument("AudioProject: a bank has an empty name");
  }
  std::set<std::string> busPaths{"bus:/"};
  for (const auto& bus : buses) {
    if (bus.rfind("bus:/", 0) != 0)
      throw std::invalid_argument("AudioProject: bus '" + bus + "' must start with bus:/");
    busPaths.insert(bus);
  }
  std::set<std::string> eventPaths;
  for (const auto& event : events) {
    if (event.path.rfind("event:/", 0) != 0)
      throw std::invalid_argument("AudioProject: event '" + event.path + "' must start with event:/");
    if (!eventPaths.insert(event.path).second)
      throw std::invalid_argument("AudioProject: event '" + event.path + "' is listed twice");
    if (!busPaths.contains(event.bus))
      throw std::invalid_argument("AudioProject: event '" + event.path + "' plays on unknown bus '" + event.bus + "'");
    if (!(event.length >= 0) || !std::isfinite(event.length) || !(event.fadeOut >= 0) || !std::isfinite(event.fadeOut))
      throw std::invalid_argument("AudioProject: event '" + event.path + "' needs finite, non-negative times");
  }
}

AudioProject AudioProject::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("AudioProject: cannot read " + file.string() + "; every sound is unknown");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    auto project = FromJsonText<AudioProject>(text.str());
    project.Validate();
    return project;
  } catch (const std::exception& error) {
    LogError("AudioProject: " + file.string() + " is not a valid project (" + error.what() +
             "); every sound is unknown");
    return {};
  }
}

}  // namespace platform::audio
