#pragma once

#include <functional>

#include "app/common/GarageCarState.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/CostModel.h"

// The garage's select button: locked, buy or select, by the viewed car's state.
class SelectCarButton : public platform::Component {
 public:
  enum class Form { None, Hidden, Buy, Owned, Waiting };

  platform::Ref<platform::ui::Button> _button;
  platform::Ref<platform::ui::Text> _label;
  bool initialized = false;

  // Wires the click to onClicked, once.
  void Init(std::function<void()> onClicked);
  void Refresh(GarageCarState state, const CostModel& cost, int unlockLevel);
  void SetupSelectButtonForOwned();
  void SetWaiting(bool waiting);
  Form CurrentForm() const { return _form; }

 private:
  std::function<void()> _onClicked;
  Form _form = Form::None;
  Form _formBeforeWaiting = Form::None;
};
