#include "run/LandscapeController.h"

void LandscapeController::Init() {}

void LandscapeController::ShowLandscape() {
  _shown = true;
}

void LandscapeController::OnPlayerJoin(float /*lastCoordinate*/) {}
