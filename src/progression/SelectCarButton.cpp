#include "progression/SelectCarButton.h"

#include "app/common/Utils.h"

void SelectCarButton::Init(std::function<void()> onClicked) {
  if (initialized) return;
  initialized = true;
  _onClicked = std::move(onClicked);
  if (_button) {
    _button->onClick.AddListener([this] {
      if (_onClicked) _onClicked();
    });
  }
}

void SelectCarButton::Refresh(GarageCarState state, const CostModel& cost, int unlockLevel) {
  switch (state) {
    case GarageCarState::Hidden:
      _form = Form::Hidden;
      if (_button) _button->SetInteractable(false);
      if (_label)
        _label->SetText(Utils::GetTranslationText("garage_unlock_level", true, "Level") + " " +
                        std::to_string(unlockLevel));
      break;
    case GarageCarState::Discovered:
      _form = Form::Buy;
      if (_button) _button->SetInteractable(true);
      if (_label) _label->SetText(std::to_string(cost.amount));
      break;
    case GarageCarState::Owned: SetupSelectButtonForOwned(); break;
  }
}

void SelectCarButton::SetupSelectButtonForOwned() {
  _form = Form::Owned;
  if (_button) _button->SetInteractable(true);
  if (_label) _label->SetText(Utils::GetTranslationText("garage_select_car", true, "Select"));
}

void SelectCarButton::SetWaiting(bool waiting) {
  if (waiting) {
    if (_form != Form::Waiting) _formBeforeWaiting = _form;
    _form = Form::Waiting;
    if (_button) _button->SetInteractable(false);
  } else if (_form == Form::Waiting) {
    _form = _formBeforeWaiting;
    if (_button) _button->SetInteractable(_form != Form::Hidden);
  }
}
