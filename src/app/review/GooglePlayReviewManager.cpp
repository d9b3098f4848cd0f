/*
 * Fetches a review token ahead of time and spends it on one in-app flow. InitializeHelper requests
 * the token over several frames, and Rate launches the flow if a token is held, the network is
 * reachable and no redirect is due. Otherwise Rate opens the store page. _mustRedirect is set by
 * the player's record, a failed request or a completed flow, and nothing here clears it.
 */
#include "app/review/GooglePlayReviewManager.h"

#include <stdexcept>

#include "online/UserDataManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/os/OsServices.h"

namespace os = platform::os;

namespace {

constexpr const char* RATE_FAILURE = "Failed to rate: ";

bool RecordSaysRated() {
  return UserDataManager::userData->staleInAppRating > 0;
}

}  // namespace

void GooglePlayReviewManager::Awake() {
  _reviewManager = &os::ReviewClient::Current();
  _playReviewInfo.reset();
  // A redirect already due makes the helper count as initialized, so no token is requested.
  _mustRedirect = RecordSaysRated();
}

void GooglePlayReviewManager::InitializeHelper() {
  if (IsHelperInitialized()) return;
  // Stops a request still under way, so two of them cannot both store a token.
  StopAllRoutines();
  StartRoutine(RequestToken());
}

platform::Routine GooglePlayReviewManager::RequestToken() {
  auto request = _reviewManager->RequestReviewFlow();
  while (!request.IsDone()) co_await platform::NextFrame{};
  if (const os::ReviewErrorCode* error = request.Error()) {
    platform::LogError(std::string("GooglePlayReviewManager::InitializeHelper : the review flow request failed: ") +
                       os::ToString(*error));
    // A failed request is not repeated: the helper now counts as initialized and Rate goes to the
    // store page.
    _mustRedirect = true;
    co_return;
  }
  _playReviewInfo = *request.Result();
  co_await platform::NextFrame{};
}

void GooglePlayReviewManager::Rate(const std::string& packageNameOrID) {
  // The record loaded at sign-in can say a flow was completed on another install or before an update.
  if (RecordSaysRated()) _mustRedirect = true;
  const bool reachable = os::OsServices::Current().InternetReachability() != os::NetworkReachability::NotReachable;
  // Without a token, for instance while the request is still running, the player is sent to the
  // store page at once.
  if (!_mustRedirect && _playReviewInfo && reachable) {
    const os::ReviewToken token = *_playReviewInfo;
    StartRoutine(RateInApp(token, packageNameOrID));
    return;
  }
  RedirectOrReport(packageNameOrID);
}

// Both arguments are taken by value because the routine runs on after Rate has returned, when
// references to the caller's data could dangle.
platform::Routine GooglePlayReviewManager::RateInApp(os::ReviewToken token, std::string packageName) {
  auto launch = _reviewManager->LaunchReviewFlow(token);
  while (!launch.IsDone()) co_await platform::NextFrame{};
  // The token is dropped whatever the outcome; another in-app flow needs a new InitializeHelper.
  _playReviewInfo.reset();
  const os::ReviewErrorCode* error = launch.Error();
  if (!error) {
    // Set here as well as in the record, so the next Rate in this process redirects.
    _mustRedirect = true;
    UserDataManager::IncrementStaleInAppRating();
  } else if (*error == os::ReviewErrorCode::ErrorLaunchingFlow) {
    // This error is logged without a redirect, and the next InitializeHelper can request a new
    // token; other errors open the store page.
    platform::LogError(std::string(RATE_FAILURE) + os::ToString(*error));
  } else {
    RedirectOrReport(packageName);
  }
}

void GooglePlayReviewManager::RedirectOrReport(const std::string& packageNameOrID) {
  // The exception stops here, so an empty identifier ends as a log entry and does not reach the
  // button's handler.
  try {
    RedirectUserToRatePage(packageNameOrID);
  } catch (const std::runtime_error& error) {
    platform::LogError(RATE_FAILURE + std::string(error.what()));
  }
}

void GooglePlayReviewManager::RedirectUserToRatePage(const std::string& packageNameOrID) {
  if (packageNameOrID.empty()) throw std::runtime_error("Could not retrieve package Name for redirection.");
  platform::Device::Current().GetApplication().OpenURL(STORE_PAGE_PREFIX + packageNameOrID);
}
