#pragma once

#include <functional>
#include <string>

#include "app/screens/QyrScreen.h"
#include "online/PairingScreenParameters.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// The overlay on which a player reads and shares its own code and types the mate's.
class PairingScreenHandler : public QyrScreen<PairingScreenParameters> {
 public:
  using Parameters = PairingScreenParameters;
  static constexpr int CODE_LENGTH = 6;

  platform::Ref<platform::ui::Text> _localPlayerId;
  platform::Ref<platform::ui::InputField> _inputField;
  platform::Ref<platform::ui::Button> _checkButton;
  platform::Ref<platform::ui::Button> _shareButton;
  platform::Ref<platform::ui::Text> _wrongCodeErrorText;
  std::function<void(std::string)> OnTryJoinMateCallback;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Init(Parameters parameters) override;
  void Show() override;

  void ShowBadCodeDetected();
  void HideBadCodeDetected();

  // The typed text without white space at either end and without any character outside ASCII.
  static std::string CleanCode(const std::string& typed);

 private:
  void OnInputValueChanged(const std::string& text);
  void OnCheckButtonClicked();
  void OnShareButtonClicked();
  void ResetInput();

  platform::EventToken _inputToken;
};
