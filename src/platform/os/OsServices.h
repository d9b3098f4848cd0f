#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace platform::os {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct ShareRequest {
  std::string title;
  std::string subject;
  std::string text;
};

// A refused edit of the launch intent.
class OsServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The current device's OS services beside the application facts of Application: the share sheet,
// the store page, internet reachability, full screen and the launch intent with its link.
// Everything asked of the OS is recorded; the host sets what the OS reports.
class OsServices {
 public:
  static OsServices& Current();

  // Opens the share sheet (recorded; there is no result).
  void Share(ShareRequest request);
  const std::vector<ShareRequest>& Shares() const { return shares_; }

  // Opens "market://details?id=" + the application identifier; with an empty identifier logs an
  // error, opens nothing and returns false.
  bool OpenStorePage();

  NetworkReachability InternetReachability() const { return reachability_; }
  void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
  bool FullScreen() const { return fullScreen_; }

  // The link the application was opened with, or last opened while running; empty when none.
  const std::string& AbsoluteUrl() const { return absoluteUrl_; }
  // A link opened while the application runs (the text of the link).
  Event<const std::string&> OnDeepLinkActivated;
  const std::map<std::string, std::string>& LaunchIntentExtras() const { return extras_; }
  // Removes one extra from the launch intent (an absent one is fine). Throws OsServiceError when
  // the host has made intent edits fail.
  void RemoveLaunchIntentExtra(const std::string& name);

  // Host side.
  void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }
  void SetLaunchIntent(std::string url, std::map<std::string, std::string> extras = {});
  // Sets the launch URL and raises OnDeepLinkActivated.
  void OpenLinkWhileRunning(const std::string& url);
  void SetIntentEditsFail(bool fail) { intentEditsFail_ = fail; }

 private:
  std::vector<ShareRequest> shares_;
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool fullScreen_ = false;
  std::string absoluteUrl_;
  std::map<std::string, std::string> extras_;
  bool intentEditsFail_ = false;
};

const char* ToString(NetworkReachability reachability);

}  // namespace platform::os
