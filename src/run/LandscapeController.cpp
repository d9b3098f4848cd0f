#include "run/LandscapeController.h"

void LandscapeController::Init() {
  _lastRoadCoordinate = 0;
}

void LandscapeController::ShowLandscape() {
  _shown = true;
}

void LandscapeController::OnPlayerJoin(float lastCoordinate) {
  _lastRoadCoordinate = lastCoordinate;
}
