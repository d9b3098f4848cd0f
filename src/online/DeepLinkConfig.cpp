/*
 * Reads the link configuration from JSON, then validates it before handing it out. A missing file,
 * a parsing exception and an empty required field all reach the caller as std::invalid_argument.
 */
#include "online/DeepLinkConfig.h"

#include <stdexcept>

#include "platform/json/Json.h"
#include "platform/prefs/DurableFile.h"

void DeepLinkConfig::Validate() const {
  // The package name, bundle id and store id are not listed, so a configuration that leaves them
  // empty still passes.
  const std::pair<const char*, const std::string*> required[] = {
      {"_dynamicLinkDomain", &_dynamicLinkDomain}, {"_fallbackUrl", &_fallbackUrl}, {"_uriScheme", &_uriScheme}};
  for (const auto& [name, value] : required) {
    if (value->empty()) throw std::invalid_argument(std::string("DeepLinkConfig: ") + name + " is empty");
  }
}

DeepLinkConfig DeepLinkConfig::Load(const std::filesystem::path& file) {
  const auto text = platform::ReadWholeFile(file);
  if (!text) throw std::invalid_argument("DeepLinkConfig: no file " + file.string());
  DeepLinkConfig config;
  try {
    config = platform::FromJsonText<DeepLinkConfig>(*text);
  } catch (const std::exception& error) {
    throw std::invalid_argument("DeepLinkConfig: " + file.string() + ": " + error.what());
  }
  config.Validate();
  return config;
}

DeepLinkConfig DeepLinkConfig::LoadDefault() {
  return Load(std::filesystem::path(VANTREL_DATA_DIR) / "deep-link-config.json");
}
