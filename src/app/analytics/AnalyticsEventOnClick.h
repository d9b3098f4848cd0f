#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

// Reports each click of the button on its own object as the button event `parameter`.
class AnalyticsEventOnClick : public platform::Component {
 public:
  std::string parameter;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();

  platform::Ref<platform::ui::Button> _button;
};
