#include "progression/GarageViewUIController.h"

void GarageViewUIController::OnEnable() {
  if (_backButton) _backButton->onClick.AddListener(this, &GarageViewUIController::RaiseBack);
  if (selectCarButton) selectCarButton->OnButtonClickEvent.Subscribe(this, &GarageViewUIController::RaiseSelect);
}

void GarageViewUIController::OnDisable() {
  if (_backButton) _backButton->onClick.RemoveListener(this, &GarageViewUIController::RaiseBack);
  if (selectCarButton) selectCarButton->OnButtonClickEvent.Unsubscribe(this, &GarageViewUIController::RaiseSelect);
}

void GarageViewUIController::SetWaiting(bool waiting) {
  _waiting = waiting;
  if (_waitingIcon) _waitingIcon->SetActive(waiting);
  if (_backButton) _backButton->SetInteractable(!waiting);
  if (!selectCarButton) return;
  if (waiting) {
    selectCarButton->EnterWaitingForPurchaseMode();
  } else {
    selectCarButton->ExitWaitingForPurchaseMode();
  }
}
