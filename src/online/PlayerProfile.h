/*
 * Adds a background, a name text and a click event to the shared lobby profile, whose head and
 * bubble it also redraws.
 */
#pragma once

#include "online/LobbyPlayerDisplayParams.h"
#include "online/LobbyProfile.h"
#include "platform/engine/Event.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

// The local player's lobby profile; a press opens the character selection.
class PlayerProfile : public LobbyProfile, public platform::ui::IPointerClickHandler {
 public:
  platform::Ref<platform::ui::Image> background;
  platform::Ref<platform::ui::Text> bubbleText;
  platform::Event<> OnPlayerProfileClickEvent;

  // Call again after a change in the parameters; nothing here refreshes by itself.
  void RefreshPlayerDisplay(const LobbyPlayerDisplayParams& params);
  void OnPointerClick(platform::ui::PointerEventData& eventData) override;
};
