#pragma once

#include <optional>
#include <string>

#include "app/review/ReviewHelper.h"
#include "platform/engine/Routine.h"
#include "platform/os/ReviewClient.h"

// The store's in-app review flow, falling back to the store page once a flow was completed (in this
// process, or earlier as the player's record says) or when the flow cannot run.
class GooglePlayReviewManager : public ReviewHelper {
 public:
  static constexpr const char* STORE_PAGE_PREFIX = "market://details?id=";

  void Awake() override;
  void InitializeHelper() override;
  void ResetHelper() override { _playReviewInfo.reset(); }
  bool IsHelperInitialized() const override { return _playReviewInfo.has_value() || _mustRedirect; }
  // Failures are logged as "Failed to rate: " followed by what went wrong.
  void Rate(const std::string& packageNameOrID) override;

 protected:
  // Throws std::runtime_error for an empty identifier.
  void RedirectUserToRatePage(const std::string& packageNameOrID) override;

 private:
  platform::Routine RequestToken();
  platform::Routine RateInApp(platform::os::ReviewToken token, std::string packageName);
  void RedirectOrReport(const std::string& packageNameOrID);

  platform::os::ReviewClient* _reviewManager = nullptr;
  std::optional<platform::os::ReviewToken> _playReviewInfo;
  bool _mustRedirect = false;
};
