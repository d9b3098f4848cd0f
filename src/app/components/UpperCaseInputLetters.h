#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/InputField.h"

// Turns every character typed into its field into its capital in the current culture.
class UpperCaseInputLetters : public platform::Component {
 public:
  platform::Ref<platform::ui::InputField> input;

  void Start() override;
};
