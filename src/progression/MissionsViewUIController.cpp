#include "progression/MissionsViewUIController.h"

void MissionsViewUIController::Awake() {
  if (_backButton) _backButton->onClick.AddListener(this, &MissionsViewUIController::RaiseBack);
  if (_rewardCardButton) _rewardCardButton->onClick.AddListener(this, &MissionsViewUIController::RaiseReward);
}
