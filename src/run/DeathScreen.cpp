/*
 * Init fills in the texts and stores the fade choice; Show starts a wait, after which the content
 * appears.
 */
#include "run/DeathScreen.h"

#include "app/common/StringExtensionMethods.h"

void DeathScreen::Awake() {
  if (_returnLobbyButton) _returnLobbyButton->onClick.AddListener(this, &DeathScreen::RaiseReturnToLobby);
}

void DeathScreen::Init(InitParams parameters) {
  using StringExtensionMethods::FormatWithSpaceSeparators;
  if (_scoreText) _scoreText->SetText(FormatWithSpaceSeparators(parameters.score));
  if (_earnedCoinsText) _earnedCoinsText->SetText(FormatWithSpaceSeparators(parameters.earnedCoins));
  if (_totalCoinsText) _totalCoinsText->SetText(FormatWithSpaceSeparators(parameters.totalCoins));
  // Set both ways, so a reused screen drops an earlier mark.
  if (_bestScoreText) _bestScoreText->GetSceneObject().SetActive(parameters.isBestScore);
  _fadeInOnShow = parameters.fadeInOnShow;
}

void DeathScreen::Show() {
  StartRoutine(ShowAfterDelay());
}

platform::Routine DeathScreen::ShowAfterDelay() {
  // Real time, so the wait also ends while the game's time scale is 0.
  co_await platform::WaitForSecondsRealtime{_durationBeforeShowingDeathScreenInSeconds};
  // Qualified because a plain Show() would call this class's override and start another wait.
  QyrScreen::Show();
  if (_fadeInOnShow && _fadingContent) _fadingContent->StartFadeIn();
}
