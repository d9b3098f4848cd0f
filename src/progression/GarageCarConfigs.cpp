/*
 * Finds cars by name with a scan from the front, and fills the list from a JSON file.
 */
#include "progression/GarageCarConfigs.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/json/Json.h"

const GarageCarConfig* GarageCarConfigs::GetCarConfigByCarName(const std::string& carName) const {
  for (const auto& config : CarConfigs) {
    // The pointer leads into CarConfigs, so it ends when that vector is changed or destroyed.
    if (config.CarName == carName) return &config;
  }
  return nullptr;
}

int GarageCarConfigs::GetCarIndex(const std::string& carName) const {
  // Without this check an entry with an empty CarName would match.
  if (carName.empty()) return -1;
  for (std::size_t i = 0; i < CarConfigs.size(); ++i) {
    if (CarConfigs[i].CarName == carName) return static_cast<int>(i);
  }
  return -1;
}

GarageCarConfigs GarageCarConfigs::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("GarageCarConfigs::FromFile : cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return platform::FromJsonText<GarageCarConfigs>(text.str());
}

GarageCarConfigs GarageCarConfigs::LoadDefault() {
  return FromFile(VANTREL_DATA_DIR "/garage-cars.json");
}
