#pragma once

#include <cstdint>
#include <string>

enum class PlayerJoinedPopupMode : std::int32_t { UnknownError = 0, Kicked = 1, AlreadyInGroup = 2, NewMateFound = 3 };

// Who the pairing event is about and what happened.
struct PlayerJoinedPopupInitParams {
  std::string mateName;
  PlayerJoinedPopupMode mode = PlayerJoinedPopupMode::UnknownError;
};
