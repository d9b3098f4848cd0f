#pragma once

#include <optional>
#include <string>

#include "app/common/GarageCarState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progression/CostModel.h"

// The garage's buy/select button: the unlock level of a hidden car, the price of a buyable one
// (dimmed while the player cannot pay), the selection wording of an owned one.
class SelectCarButton : public platform::Component {
 public:
  enum class Form { None, Hidden, Buy, Owned };

  platform::Ref<platform::ui::Text> _buttonText;
  std::string _garageOwnedCarKey = "garage_select_car";
  std::string _garageHiddenCarKey = "garage_unlock_level";
  std::string _levelReplacementKey = "{level}";
  float _interactableAlpha = 1;
  float _nonInteractableAlpha = 0.5f;
  bool initialized = false;

  platform::Event<> OnButtonClickEvent;

  // Finds the button and canvas group on its own object and makes a click raise OnButtonClickEvent, once.
  void Init();
  void Refresh(GarageCarState state, const std::optional<CostModel>& cost, int unlockLevel);
  void SetupSelectButtonForOwned();
  void EnterWaitingForPurchaseMode();
  void ExitWaitingForPurchaseMode();
  void ButtonBright();
  void ButtonDimmed();
  Form CurrentForm() const { return _form; }

 private:
  void UpdateUIForHiddenCar(int unlockLevel);
  void UpdateUIForUnownedCar(const std::optional<CostModel>& cost);
  void SetInteractable(bool interactable);
  void SetText(const std::string& text);
  void RaiseClick() { OnButtonClickEvent.Invoke(); }

  platform::Ref<platform::ui::Button> _button;
  platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
  Form _form = Form::None;
};
