/*
 * Fills a popup with the title, button label, subtitle and picture that fit the outcome of a
 * pairing event, then waits for a press. Init chooses the content by mode and hands it to
 * SetTexts, which writes the widgets. Awake and OnDestroy attach and detach the button handler,
 * which does the same thing in each mode.
 */
#include "online/PlayerJoinedPopup.h"

#include "app/analytics/QyrAnalytics.h"
#include "app/common/Utils.h"
#include "platform/ui/RichText.h"

using Utils::GetTranslationText;

void PlayerJoinedPopup::Awake() {
  if (_mainButton) _mainButton->onClick.AddListener(this, &PlayerJoinedPopup::OnMainButtonClicked);
}

// Mirrors Awake, so the button keeps no listener that points at a destroyed popup.
void PlayerJoinedPopup::OnDestroy() {
  if (_mainButton) _mainButton->onClick.RemoveListener(this, &PlayerJoinedPopup::OnMainButtonClicked);
}

void PlayerJoinedPopup::Init(InitParams parameters) {
  // The mate's name is another player's choice: shown as typed, never read as markup.
  std::string mateName = platform::ui::RichText::Escape(parameters.mateName);
  std::string ok = GetTranslationText("ok_button", true, "Ok");
  // The mate's name appears only for Kicked and NewMateFound. UnknownError shares its title with
  // AlreadyInGroup and differs in the subtitle.
  switch (parameters.mode) {
    case PopupMode::UnknownError:
      SetTexts(GetTranslationText("impossible_pairing_popup_title", false, "Match Impossible"), ok,
               GetTranslationText(UNKNOWN_ERROR_SUBTITLE_KEY, false, "An unknown error occured.\nPlease try again."),
               _playerKickedSprite);
      break;
    case PopupMode::Kicked:
      SetTexts(GetTranslationText("kick_popup_title", false, "Exclusion"), ok,
               GetTranslationText("kick_popup_subtitle", false, "You have been removed from your group with ") + " " +
                   mateName,
               _playerKickedSprite);
      break;
    case PopupMode::AlreadyInGroup:
      SetTexts(GetTranslationText("impossible_pairing_popup_title", false, "Match Impossible"), ok,
               GetTranslationText("impossible_pairing_popup_subtitle", false,
                                  "This player is already paired with another player.\nAsk them to disconnect or "
                                  "find another mate!"),
               _playerKickedSprite);
      break;
    case PopupMode::NewMateFound:
      SetTexts(GetTranslationText("new_mate_popup_title", false, "New mate found!"),
               GetTranslationText("start_play", true, "Play"),
               GetTranslationText("new_mate_popup_text", false, "You are now teamed up with ") + mateName + " !",
               _playerJoinedSprite);
      break;
    // A value outside the enum leaves the widgets with their previous content.
    default: break;
  }
}

// Each widget is optional and checked on its own, so a missing one skips only its own part.
void PlayerJoinedPopup::SetTexts(const std::string& title, const std::string& button, const std::string& sub,
                                 const platform::render::SpritePtr& picture) {
  if (_mainText) _mainText->SetText(title);
  if (_buttonText) _buttonText->SetText(button);
  if (_subText) _subText->SetText(sub);
  if (_illustration) _illustration->SetSprite(picture);
}

// Even when the label reads "Play", the press only records the event and hides the popup.
void PlayerJoinedPopup::OnMainButtonClicked() {
  QyrAnalytics::ButtonEvent("JOUER_POPUP");
  Hide();
}
