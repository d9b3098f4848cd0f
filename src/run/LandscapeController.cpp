#include "run/LandscapeController.h"

void LandscapeController::Init() {
  _lastRoadCoordinate = 0;
}

void LandscapeController::ShowLandscape() {
  _shown = true;
}

void LandscapeController::HideLandscape() {
  _shown = false;
}

void LandscapeController::OnPlayerJoin(float lastCoordinate) {
  _lastRoadCoordinate = lastCoordinate;
}

void LandscapeController::ResetLandscapeController() {
  _lastRoadCoordinate = 0;
}
