/*
 * Turns button clicks into the panel's own events and switches its controls as a purchase starts
 * and ends. Clicks are passed on only between OnEnable and OnDisable, and any control left unset
 * is skipped.
 */
#include "progression/GarageViewUIController.h"

void GarageViewUIController::OnEnable() {
  if (_backToLobbyButton) _backToLobbyButton->onClick.AddListener(this, &GarageViewUIController::RaiseBack);
  if (_selectCarButton) _selectCarButton->OnButtonClickEvent.Subscribe(this, &GarageViewUIController::RaiseSelect);
}

void GarageViewUIController::OnDisable() {
  // Mirrors OnEnable; without it each further enabling would add another listener and one click
  // would raise the event several times.
  if (_backToLobbyButton) _backToLobbyButton->onClick.RemoveListener(this, &GarageViewUIController::RaiseBack);
  if (_selectCarButton) _selectCarButton->OnButtonClickEvent.Unsubscribe(this, &GarageViewUIController::RaiseSelect);
}

void GarageViewUIController::RefreshSelectCarButton(GarageCarState state, const std::optional<CostModel>& cost,
                                                    int unlockLevel) {
  if (_selectCarButton) _selectCarButton->Refresh(state, cost, unlockLevel);
}

void GarageViewUIController::SetWaiting(bool waiting) {
  // Stored first, so IsWaitingForPurchase answers correctly even when no controls are set.
  _waiting = waiting;
  if (_waitForPurchaseCompleteIcon) _waitForPurchaseCompleteIcon->GetSceneObject().SetActive(waiting);
  if (_backToLobbyButton) _backToLobbyButton->SetInteractable(!waiting);
  if (!_selectCarButton) return;
  if (waiting) {
    _selectCarButton->EnterWaitingForPurchaseMode();
  } else {
    _selectCarButton->ExitWaitingForPurchaseMode();
  }
}
