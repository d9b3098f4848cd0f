#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/Logger.h"
#include "platform/json/Json.h"

// Reads the editor values of one scene object from data/ and validates them when T has a Validate
// (which throws std::invalid_argument). A missing or invalid file is logged as an error and gives the defaults, so a
// designer's typo shows in the log instead of stopping the app.
template <class T>
T LoadSceneConfig(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    platform::LogError("cannot read " + file.string() + "; using the defaults");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    T config = platform::FromJsonText<T>(text.str());
    if constexpr (requires { config.Validate(); }) config.Validate();
    return config;
  } catch (const std::exception& error) {
    platform::LogError(file.string() + " is not valid (" + error.what() + "); using the defaults");
    return {};
  }
}
