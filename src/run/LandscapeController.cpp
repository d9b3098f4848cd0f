#include "run/LandscapeController.h"

void LandscapeController::Init() {}

void LandscapeController::ShowLandscape() {
  _shown = true;
}

void LandscapeController::HideLandscape() {
  _shown = false;
}

void LandscapeController::OnPlayerJoin(float /*lastCoordinate*/) {}
