#pragma once

#include <functional>
#include <tuple>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"
#include "app/screens/QyrScreen.h"
#include "platform/engine/Event.h"

// The current character and colour, the validation callback, and whether the back button is hidden.
using CharacterSelectionScreenParameters =
    std::tuple<PlayerCharacter, PlayerColor, std::function<void(PlayerCharacter, PlayerColor)>, bool>;

// Lets the player pick a character and a colour and hands the pair back to whoever opened it.
class CharacterSelectionScreen : public QyrScreen<CharacterSelectionScreenParameters> {
 public:
  using Parameters = CharacterSelectionScreenParameters;

  // Raised by the back button; the registry answers by hiding every registered screen.
  platform::Event<> OnBackToLobbyButtonClicked;

  void Init(Parameters parameters) override;
  std::string TypeName() const override { return "CharacterSelectionScreen"; }
};
