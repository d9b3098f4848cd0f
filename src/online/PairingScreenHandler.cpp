/*
 * Runs the overlay for joining a mate by code. Init supplies the player's own code and the join
 * callback, and Start and Show both go through ResetInput, so the field begins empty. While the
 * player types, the length of the raw text enables or disables the check button; on a click the
 * text is cleaned, refused if blank, and otherwise handed to the callback.
 */
#include "online/PairingScreenHandler.h"

#include <algorithm>

#include "app/analytics/QyrAnalytics.h"
#include "app/common/StringExtensionMethods.h"
#include "online/GameCodeSharer.h"

namespace {
// Characters, not bytes: a continuation byte of UTF-8 starts no character.
int CharacterCount(const std::string& text) {
  // Continuation bytes have the form 10xxxxxx, so masking them with 0xC0 leaves 0x80. For the
  // bytes C3 A9, one accented letter, the masks give C0 and 80, so the count is 1.
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

void PairingScreenHandler::Awake() {
  if (_inputField) {
    // A lambda cannot be named again for removal, so the token is kept for OnDestroy.
    _inputToken =
        _inputField->onValueChanged.AddListener([this](const std::string& text) { OnInputValueChanged(text); });
  }
  if (_checkButton) _checkButton->onClick.AddListener(this, &PairingScreenHandler::OnCheckButtonClicked);
  if (_shareButton) _shareButton->onClick.AddListener(this, &PairingScreenHandler::OnShareButtonClicked);
}

void PairingScreenHandler::Start() {
  ResetInput();
}

void PairingScreenHandler::OnDestroy() {
  if (_inputField) _inputField->onValueChanged.RemoveListener(_inputToken);
  // Drops every listener on the button, including any added by other code.
  if (_checkButton) _checkButton->onClick.RemoveAllListeners();
  if (_shareButton) _shareButton->onClick.RemoveAllListeners();
}

void PairingScreenHandler::Init(Parameters parameters) {
  auto& [localShortId, callback] = parameters;
  if (_localPlayerId) _localPlayerId->SetText(localShortId);
  OnTryJoinMateCallback = std::move(callback);
}

void PairingScreenHandler::Show() {
  QyrScreen::Show();
  ResetInput();
}

void PairingScreenHandler::ResetInput() {
  if (_inputField) _inputField->SetText("");
  HideBadCodeDetected();
  // An emptied field refuses the join until a whole code is typed again.
  OnInputValueChanged(_inputField ? _inputField->GetText() : std::string());
}

void PairingScreenHandler::ShowBadCodeDetected() {
  if (_wrongCodeErrorText) _wrongCodeErrorText->GetSceneObject().SetActive(true);
}

void PairingScreenHandler::HideBadCodeDetected() {
  if (_wrongCodeErrorText) _wrongCodeErrorText->GetSceneObject().SetActive(false);
}

// Blanks count here, so the code that CleanCode yields can be shorter than CODE_LENGTH.
void PairingScreenHandler::OnInputValueChanged(const std::string& text) {
  if (_checkButton) _checkButton->SetInteractable(CharacterCount(text) == CODE_LENGTH);
}

std::string PairingScreenHandler::CleanCode(const std::string& typed) {
  return StringExtensionMethods::TrimmedAscii(typed);
}

void PairingScreenHandler::OnCheckButtonClicked() {
  // An unset field is treated as empty text and ends in the error message.
  std::string code = CleanCode(_inputField ? _inputField->GetText() : std::string());
  // Stripping runs after trimming, so blanks between removed characters can remain.
  if (StringExtensionMethods::IsNullOrWhiteSpace(code)) {
    ShowBadCodeDetected();
    return;
  }
  // Clears the message of an earlier attempt before the new code is sent.
  HideBadCodeDetected();
  if (OnTryJoinMateCallback) OnTryJoinMateCallback(code);
}

void PairingScreenHandler::OnShareButtonClicked() {
  GameCodeSharer::ShareCode(_localPlayerId ? _localPlayerId->GetText() : std::string());
  QyrAnalytics::ButtonEvent("CODE_SHARE");
}
