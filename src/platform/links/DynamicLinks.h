#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace platform::links {

// The extras a dynamic link leaves in the launch intent of an application it opened.
inline constexpr const char* DYNAMIC_LINK_DATA_EXTRA = "com.google.firebase.dynamiclinks.DYNAMIC_LINK_DATA";
inline constexpr const char* REFERRAL_BUNDLE_EXTRA = "com.google.android.gms.appinvite.REFERRAL_BUNDLE";

// The current device's dynamic-link client. A delivered link is raised through OnDynamicLinkReceived
// at the start of a frame, as soon as the event has a listener (links wait for one, in order).
class DynamicLinks {
 public:
  static DynamicLinks& Current();

  // The link's full text.
  Event<const std::string&> OnDynamicLinkReceived;

  // Host side: a link opened while the application runs.
  void Deliver(std::string url);
  // Host side: the application was opened by the link: it becomes the launch URL, the launch
  // intent carries the two dynamic-link extras, and the link is delivered as above.
  void DeliverAtLaunch(std::string url);

  const std::vector<std::string>& Raised() const { return raised_; }
  std::size_t Pending() const { return pending_.size(); }

 private:
  void Schedule();
  void Pump();

  std::deque<std::string> pending_;
  std::vector<std::string> raised_;
  bool scheduled_ = false;
};

}  // namespace platform::links
