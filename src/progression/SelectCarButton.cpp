/*
 * Gives the garage button one of three forms, depending on the car's state. Refresh is the entry
 * point: it initializes the button on first use, then sets its form, text, brightness and whether
 * it takes taps. The purchase waiting mode sits on top and switches only the taps.
 */
#include "progression/SelectCarButton.h"

#include "app/common/StringExtensionMethods.h"
#include "app/common/Utils.h"
#include "platform/engine/Logger.h"
#include "platform/json/EnumNames.h"
#include "progression/InventoryManager.h"

void SelectCarButton::Init() {
  if (initialized) return;
  // Set before the lookups, so a repeated call neither logs again nor adds a second click
  // listener.
  initialized = true;
  _button = GetComponent<platform::ui::Button>();
  _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
  if (!_button || !_canvasGroup) {
    platform::LogError("SelectCarButton::Init : " + GetSceneObject().Path() + " needs a Button and a CanvasGroup");
  }
  if (_button) _button->onClick.AddListener(this, &SelectCarButton::RaiseClick);
}

void SelectCarButton::Refresh(GarageCarState state, const std::optional<CostModel>& cost, int unlockLevel) {
  if (!initialized) Init();
  switch (state) {
    case GarageCarState::Hidden: UpdateUIForHiddenCar(unlockLevel); break;
    case GarageCarState::Discovered: UpdateUIForUnownedCar(cost); break;
    case GarageCarState::Owned: SetupSelectButtonForOwned(); break;
  }
}

void SelectCarButton::UpdateUIForHiddenCar(int unlockLevel) {
  _form = Form::Hidden;
  ButtonDimmed();
  SetInteractable(false);
  std::string text = Utils::GetTranslationText(_garageHiddenCarKey);
  // Searching for an empty key succeeds at position 0 and would put the level in front of the
  // text. Only the first match is replaced: with a key of "LVL" and level 12, "Reach LVL" becomes
  // "Reach 12".
  if (const auto at = text.find(_levelReplacementKey); at != std::string::npos && !_levelReplacementKey.empty())
    text.replace(at, _levelReplacementKey.size(), std::to_string(unlockLevel));
  SetText(text);
}

void SelectCarButton::UpdateUIForUnownedCar(const std::optional<CostModel>& cost) {
  _form = Form::Buy;
  if (!cost) {
    platform::LogWarning(
        "SelectCarButton::UpdateUIForUnownedCar : Tried update button for non owned car but with no cost");
    SetInteractable(false);
    SetText(Utils::GetTranslationText(_garageOwnedCarKey, true));
    return;
  }
  // Checked only at this moment, so a changed balance shows after the next Refresh.
  const bool affordable = InventoryManager::Instance().HasCost(cost);
  if (affordable) {
    ButtonBright();
  } else {
    ButtonDimmed();
  }
  SetInteractable(affordable);
  // The currency's enum text names the inline sprite, so the two have to match for the icon to
  // appear.
  SetText("<sprite name=\"" + platform::EnumToString(cost->CostCurrencyType()) + "\">" +
          StringExtensionMethods::FormatWithSpaceSeparators(cost->Amount()));
}

void SelectCarButton::SetupSelectButtonForOwned() {
  _form = Form::Owned;
  // Brightness and taps are both set again because an earlier form may have dimmed and blocked the
  // button.
  ButtonBright();
  SetInteractable(true);
  SetText(Utils::GetTranslationText(_garageOwnedCarKey, true));
}

void SelectCarButton::EnterWaitingForPurchaseMode() {
  // The text, the brightness and _form stay as they are during the wait.
  SetInteractable(false);
}

void SelectCarButton::ExitWaitingForPurchaseMode() {
  SetInteractable(true);
}

void SelectCarButton::ButtonBright() {
  if (_canvasGroup) _canvasGroup->SetAlpha(_interactableAlpha);
}

void SelectCarButton::ButtonDimmed() {
  if (_canvasGroup) _canvasGroup->SetAlpha(_nonInteractableAlpha);
}

void SelectCarButton::SetInteractable(bool interactable) {
  if (_button) _button->SetInteractable(interactable);
}

void SelectCarButton::SetText(const std::string& text) {
  if (_buttonText) _buttonText->SetText(text);
}
