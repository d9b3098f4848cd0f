/*
 * Checks the interval once, then leaves an endless routine to poll. The event is raised again at
 * each failed check, so listeners must cope with repeats while the connection stays down.
 */
#include "app/ConnectivityChecker.h"

#include <cmath>
#include <string>

#include "platform/engine/Logger.h"
#include "platform/os/OsServices.h"

void ConnectivityChecker::Start() {
  // NaN compares false with everything, so `<= 0` alone would let it through.
  if (!std::isfinite(_checkInterval) || _checkInterval <= 0) {
    platform::LogError("ConnectivityChecker::Start : check interval " + std::to_string(_checkInterval) +
                       " is not a positive number of seconds; using " + std::to_string(DEFAULT_CHECK_INTERVAL));
    _checkInterval = DEFAULT_CHECK_INTERVAL;
  }
  StartRoutine(Watch());
}

platform::Routine ConnectivityChecker::Watch() {
  while (true) {
    co_await platform::WaitForSecondsRealtime{_checkInterval};
    if (platform::os::OsServices::Current().InternetReachability() == platform::os::NetworkReachability::NotReachable) {
      OnUserLostInternetConnectivity.Invoke();
    }
  }
}
