#pragma once

#include "platform/engine/Component.h"

// Plays the interface click on each click of the button on its own object.
class UiClickSound : public platform::Component {
 public:
  void Awake() override;

 private:
  void OnClick();
};
