/*
 * Draws the lobby profile from a set of display parameters, and answers a click with an event and
 * a sound.
 */
#include "online/PlayerProfile.h"

#include "app/audio/AudioManager.h"
#include "app/audio/UIMenusEvents.h"
#include "platform/localisation/Culture.h"
#include "platform/ui/RichText.h"

void PlayerProfile::RefreshPlayerDisplay(const LobbyPlayerDisplayParams& params) {
  // _lobbySprites is dereferenced without a check, so it must be set before the first refresh.
  const auto& sets = *_lobbySprites;
  bool blue = params.PlayerColor == PlayerColor::Blue;
  if (background) background->SetSprite(blue ? sets.backgroundSprites.blue : sets.backgroundSprites.pink);
  headSprite = sets.GetHeadSprites(params.PlayerCharacter, params.PlayerColor);
  if (_head) _head->SetSprite(params.IsReady ? headSprite.ready : headSprite.normal);
  if (_bubble) {
    _bubble->SetSprite(params.PlayerColor == PlayerColor::Pink ? sets.bubbleSprites.pink : sets.bubbleSprites.blue);
  }
  // The name is the player's own choice: it must read as typed, never as markup.
  if (bubbleText) {
    // Upper-casing comes first so that Escape works on the final text and its output is not
    // altered afterwards.
    bubbleText->SetText(platform::ui::RichText::Escape(platform::Culture::Current().ToUpper(params.DisplayName)));
  }
}

void PlayerProfile::OnPointerClick(platform::ui::PointerEventData&) {
  OnPlayerProfileClickEvent.Invoke();
  auto audio = AudioManager::Instance();
  auto menus = UIMenusEvents::instance();
  // The sound needs both the audio manager and the menu events; the click event above is raised
  // without either.
  if (audio && menus) audio->PlayOneShot(menus->clickUI, platform::Vector3{});
}
