#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// Asks the OS, every _checkInterval seconds of real time from its first frame on, whether the
// internet is reachable, and raises OnUserLostInternetConnectivity at each check that finds it is not.
class ConnectivityChecker : public platform::Component {
 public:
  // Seconds of real time between two checks; must be above 0 (a bad value is refused with an error
  // log and the default kept).
  static constexpr float DEFAULT_CHECK_INTERVAL = 5.0f;
  float _checkInterval = DEFAULT_CHECK_INTERVAL;

  platform::Event<> OnUserLostInternetConnectivity;

  void Start() override;

 private:
  platform::Routine Watch();
};
