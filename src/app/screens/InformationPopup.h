#pragma once

#include <string>

#include "app/screens/QyrScreen.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// One text with one button that closes it. The first popup to wake is the class-level instance.
class InformationPopup : public QyrScreen<std::string> {
 public:
  platform::Ref<platform::ui::Text> _mainText;
  platform::Ref<platform::ui::Text> _buttonText;
  platform::Ref<platform::ui::Button> _button;

  // Sets the instance's main text.
  void Init(std::string popupText) override;
  // Without the registry: sets the instance's text and shows its content; no analytics.
  static void ShowOld(const std::string& text);
  static platform::Ref<InformationPopup> Instance() { return *_instance; }

  void Awake() override;

 private:
  static void SetInstanceText(const std::string& text, const char* where);

  static inline platform::DeviceLocal<platform::Ref<InformationPopup>> _instance;
};
