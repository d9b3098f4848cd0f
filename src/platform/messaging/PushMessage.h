#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::messaging {

// A push message as the messaging service hands it over.
struct PushMessage {
  std::string from;
  std::vector<std::pair<std::string, std::string>> data;  // in the order sent
  bool hasNotification = false;
  std::string notificationTitle;
  std::string notificationBody;
};

}  // namespace platform::messaging
