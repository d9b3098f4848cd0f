#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/DeepLinkConfig.h"
#include "online/DeepLinkData.h"

// Builds invite links from the configuration and reads received ones.
class DeepLinkBuilder {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  explicit DeepLinkBuilder(DeepLinkConfig config) : _config(std::move(config)) {}

  // The dynamic link around "<scheme><command>?<name>=<value>&…"; values are percent-encoded, and
  // so is the inner link inside the outer one.
  std::string BuildLink(const std::string& command, const Parameters& parameters = {}) const;
  // The inner link of a dynamic link, from after the scheme (any letter case) on.
  std::string CleanUrl(const std::string& url) const;
  // Command and parameters of a cleaned link; none when its query has an element without "=".
  std::optional<DeepLinkData> ExtractDeepLinkData(const std::string& cleanUrl) const;
  std::optional<DeepLinkData> ParseLink(const std::string& url) const { return ExtractDeepLinkData(CleanUrl(url)); }

  // A query string's names and percent-decoded values; names differing only in letter case are one
  // name (spelled as first seen) whose values are joined with ","; none for an element without "=".
  static std::optional<Parameters> ParseQuery(const std::string& query);

  const DeepLinkConfig& Config() const { return _config; }

 private:
  DeepLinkConfig _config;
};
