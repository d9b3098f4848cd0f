#pragma once

#include <cstdint>
#include <string>

#include "app/screens/QyrScreen.h"

enum class PlayerJoinedPopupMode : std::int32_t { UnknownError = 0, Kicked = 1, AlreadyInGroup = 2, NewMateFound = 3 };

struct PlayerJoinedPopupInitParams {
  std::string mateName;
  PlayerJoinedPopupMode mode = PlayerJoinedPopupMode::UnknownError;
};

// Reports the outcome of a pairing event: a new mate, being kicked, a mate already in a group, an error.
class PlayerJoinedPopup : public QyrScreen<PlayerJoinedPopupInitParams> {
 public:
  using PopupMode = PlayerJoinedPopupMode;
  using InitParams = PlayerJoinedPopupInitParams;

  void Init(InitParams parameters) override;
  std::string TypeName() const override { return "PlayerJoinedPopup"; }
};
