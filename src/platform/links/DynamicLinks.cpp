/*
 * Queues links and raises them in order from a posted Pump, which posts itself again while links
 * wait without a listener.
 */
#include "platform/links/DynamicLinks.h"

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/os/OsServices.h"

namespace platform::links {

namespace {
DeviceLocal<DynamicLinks> current;
}  // namespace

DynamicLinks& DynamicLinks::Current() {
  return *current;
}

void DynamicLinks::Deliver(std::string url) {
  pending_.push_back(std::move(url));
  Schedule();
}

void DynamicLinks::DeliverAtLaunch(std::string url) {
  os::OsServices::Current().SetLaunchIntent(url, {{DYNAMIC_LINK_DATA_EXTRA, url}, {REFERRAL_BUNDLE_EXTRA, ""}});
  Deliver(std::move(url));
}

void DynamicLinks::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  Device::Current().Post([this] { Pump(); });
}

void DynamicLinks::Pump() {
  // Cleared before any listener runs, so a link delivered from inside one can post another Pump.
  scheduled_ = false;
  if (!OnDynamicLinkReceived.HasListeners()) {
    if (!pending_.empty()) Schedule();
    return;
  }
  while (!pending_.empty()) {
    std::string url = std::move(pending_.front());
    pending_.pop_front();
    // Recorded and already off the queue before the listeners run, so a link whose listener throws
    // is not raised again.
    raised_.push_back(url);
    try {
      OnDynamicLinkReceived.Invoke(url);
    } catch (...) {
      if (!pending_.empty()) Schedule();  // a failing listener does not hold back later links
      throw;
    }
  }
}

}  // namespace platform::links
