#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "progression/GarageCarConfig.h"

// The garage's cars in display order (data/garage-cars.json).
struct GarageCarConfigs {
  std::vector<GarageCarConfig> CarConfigs;

  // The first car with that name; null when none has it.
  const GarageCarConfig* GetCarConfigByCarName(const std::string& carName) const;
  // The first index with that name; -1 when none has it, also for an empty name.
  int GetCarIndex(const std::string& carName) const;

  // Throws platform::JsonError (or std::runtime_error for an unreadable file) naming what is wrong.
  static GarageCarConfigs FromFile(const std::filesystem::path& file);
  static GarageCarConfigs LoadDefault();

  template <class V>
  void Members(V& v) {
    v("CarConfigs", CarConfigs);
  }
};
