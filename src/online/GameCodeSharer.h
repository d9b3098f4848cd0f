#pragma once

#include <string>

// Opens the share sheet with the player's code and its invite link.
class GameCodeSharer {
 public:
  static void ShareCode(const std::string& code);
};
