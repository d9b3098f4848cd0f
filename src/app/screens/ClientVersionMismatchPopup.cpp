/*
 * Sets up the popup for one mismatch: an outdated local client gets a button to the store,
 * otherwise the button just confirms.
 */
#include "app/screens/ClientVersionMismatchPopup.h"

#include "app/common/StringExtensionMethods.h"
#include "app/common/Utils.h"
#include "platform/ui/RichText.h"

void ClientVersionMismatchPopup::Init(InitParams initParams) {
  // Init can run again on the same popup; without this, one press would also run the actions of
  // earlier calls.
  if (_mainButton) _mainButton->onClick.RemoveAllListeners();

  // The text about the mate needs a failed pairing and an up-to-date local client; if both flags
  // are set, the local update text is used.
  const char* messageKey = initParams.fromPairingFail && !initParams.localClientIsOutdated
                               ? "join_screen_updatemate_text"
                               : "join_screen_update_text";
  std::string message = Utils::GetTranslationText(messageKey);

  if (initParams.localClientIsOutdated) {
    if (_buttonText) _buttonText->SetText(Utils::GetTranslationText("join_screen_update_button", true));
    if (_mainButton) _mainButton->onClick.AddListener([] { Utils::OpenPlatformAppStore(); });
  } else {
    if (_buttonText) _buttonText->SetText(Utils::GetTranslationText("ok_button", true));
    if (_mainButton) _mainButton->onClick.AddListener(this, &ClientVersionMismatchPopup::OnOkClicked);
  }

  // The name comes from the other player: markup in it is shown as written.
  if (!message.empty()) {
    // Escaped before insertion, so the translation's own markup still works.
    message = StringExtensionMethods::ReplaceAll(std::move(message), _mateDisplayNameKey,
                                                 platform::ui::RichText::Escape(initParams.mateDisplayName));
  }
  if (_incentiveText) _incentiveText->SetText(message);
}
