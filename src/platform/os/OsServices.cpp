/*
 * Keeps OS requests and launch state in plain members: the host fills in the link and extras, and
 * the application reads them back through the accessors. Share requests pile up in call order,
 * while the store link goes out through the device's Application.
 */
#include "platform/os/OsServices.h"

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace platform::os {

namespace {
DeviceLocal<OsServices> current;
}  // namespace

OsServices& OsServices::Current() {
  return *current;
}

void OsServices::Share(ShareRequest request) {
  LogInfo("OsServices : share sheet '" + request.title + "'");
  // The log line has to come first: it reads the title, which the move leaves unspecified.
  shares_.push_back(std::move(request));
}

bool OsServices::OpenStorePage() {
  Application& application = Device::Current().GetApplication();
  if (application.Identifier().empty()) {
    LogError("OsServices::OpenStorePage : the application identifier is empty; nothing is opened");
    return false;
  }
  application.OpenURL("market://details?id=" + application.Identifier());
  return true;
}

void OsServices::RemoveLaunchIntentExtra(const std::string& name) {
  // Checked before the erase, so a refused edit leaves the extras as they were.
  if (intentEditsFail_) throw OsServiceError("cannot remove extra '" + name + "' from the launch intent");
  extras_.erase(name);
}

void OsServices::SetLaunchIntent(std::string url, std::map<std::string, std::string> extras) {
  // Replaces link and extras together, so no extra of an earlier intent survives;
  // OnDeepLinkActivated is not raised.
  absoluteUrl_ = std::move(url);
  extras_ = std::move(extras);
}

void OsServices::OpenLinkWhileRunning(const std::string& url) {
  // Stored before the event is raised, so a handler that reads AbsoluteUrl already sees the new
  // link. The extras keep their values.
  absoluteUrl_ = url;
  OnDeepLinkActivated.Invoke(url);
}

const char* ToString(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "?";
}

}  // namespace platform::os
