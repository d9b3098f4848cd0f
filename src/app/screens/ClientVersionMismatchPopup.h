#pragma once

#include <string>

#include "app/screens/QyrScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

struct ClientVersionMismatchPopupInitParams {
  std::string mateDisplayName;
  bool localClientIsOutdated = false;
  bool fromPairingFail = false;
};

// Tells the player that one app of the duo is out of date; the button opens the store page when the local
// app is the outdated one, else closes the popup.
class ClientVersionMismatchPopup : public QyrScreen<ClientVersionMismatchPopupInitParams> {
 public:
  using InitParams = ClientVersionMismatchPopupInitParams;

  platform::Ref<platform::ui::Text> _incentiveText;
  platform::Ref<platform::ui::Text> _buttonText;
  platform::Ref<platform::ui::Button> _mainButton;
  std::string _mateDisplayNameKey = "{MateDisplayName}";

  void Init(InitParams initParams) override;

 private:
  void OnOkClicked() { Hide(); }
};
