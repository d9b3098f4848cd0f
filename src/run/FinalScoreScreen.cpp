/*
 * Writes the score and switches the best-score text on or off.
 */
#include "run/FinalScoreScreen.h"

#include <string>

void FinalScoreScreen::Init(InitParams parameters) {
  if (_scoreText) _scoreText->SetText(std::to_string(parameters.score));
  if (_bestScoreText) _bestScoreText->GetSceneObject().SetActive(parameters.isBest);
}
