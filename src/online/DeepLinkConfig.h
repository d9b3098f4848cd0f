#pragma once

#include <filesystem>
#include <string>

// Where invite links point and how the app recognises them (a configuration asset).
class DeepLinkConfig {
 public:
  std::string _dynamicLinkDomain;
  std::string _fallbackUrl;
  std::string _uriScheme = "vantrel://";
  std::string _androidPackageName;
  std::string _iosBundleId;
  std::string _iosAppStoreId;
  bool _enableForcedRedirect = true;

  const std::string& DynamicLinkDomain() const { return _dynamicLinkDomain; }
  const std::string& FallbackUrl() const { return _fallbackUrl; }
  const std::string& UriScheme() const { return _uriScheme; }
  const std::string& AndroidPackageName() const { return _androidPackageName; }
  const std::string& IosBundleId() const { return _iosBundleId; }
  const std::string& IosAppStoreId() const { return _iosAppStoreId; }
  bool EnableForcedRedirect() const { return _enableForcedRedirect; }

  template <class V>
  void Members(V& v) {
    v("_dynamicLinkDomain", _dynamicLinkDomain);
    v("_fallbackUrl", _fallbackUrl);
    v("_uriScheme", _uriScheme);
    v("_androidPackageName", _androidPackageName);
    v("_iosBundleId", _iosBundleId);
    v("_iosAppStoreId", _iosAppStoreId);
    v("_enableForcedRedirect", _enableForcedRedirect);
  }

  // Throws std::invalid_argument naming the first empty address or scheme.
  void Validate() const;
  // Reads and validates the asset; throws naming the file on a missing or bad one.
  static DeepLinkConfig Load(const std::filesystem::path& file);
  // The shipped asset, data/deep-link-config.json.
  static DeepLinkConfig LoadDefault();
};
