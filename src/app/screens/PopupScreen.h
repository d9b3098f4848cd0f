#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// A fading text popup with an OK button; it survives scene loads.
class PopupScreen : public platform::Component {
 public:
  // Editor: seconds of one fade.
  float fadeTime = 0.5f;
  platform::Ref<platform::ui::Text> message;
  platform::Ref<platform::ui::CanvasGroup> canvasGroup;

  void ShowMateLeft();
  // Sets the message and fades in.
  void ShowText(const std::string& text);
  // The OK button: fades out.
  void OnOkPress();

  void Awake() override;

 private:
  void StartFade(bool fadeIn);

  platform::RoutineHandle fade_;
};
