#include "progression/LeaderboardViewUIController.h"

void LeaderboardViewUIController::Awake() {
  if (_backButton) _backButton->onClick.AddListener(this, &LeaderboardViewUIController::RaiseBack);
}
