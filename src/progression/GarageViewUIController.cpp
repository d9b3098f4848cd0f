#include "progression/GarageViewUIController.h"

void GarageViewUIController::Awake() {
  if (_backButton) _backButton->onClick.AddListener(this, &GarageViewUIController::RaiseBack);
  if (selectCarButton) selectCarButton->Init([this] { OnSelectCarButtonClicked.Invoke(); });
}

void GarageViewUIController::SetWaiting(bool waiting) {
  _waiting = waiting;
  if (_waitingIcon) _waitingIcon->SetActive(waiting);
  if (_backButton) _backButton->SetInteractable(!waiting);
  if (selectCarButton) selectCarButton->SetWaiting(waiting);
}
