/*
 * Fills and switches the views of the pause screen and passes its button clicks on as events.
 * Awake wires the buttons, Init sets the texts without showing anything, and Show and Hide open
 * and close the screen. During a resume, HidePauseItemsForResume swaps the pause view for the
 * countdown, whose text UpdateResumeTimerText sets.
 */
#include "run/PauseScreen.h"

#include <string>

void PauseScreen::Awake() {
  if (_leaveButton) _leaveButton->onClick.AddListener(this, &PauseScreen::OpenLeavePopup);
  // Leaving takes two steps: the leave button only opens the popup, and the popup's own event
  // raises OnLeaveGameClickEvent.
  if (_leavePopup) _leavePopup->OnLeaveGameClickEvent.Subscribe(this, &PauseScreen::RaiseLeave);
  if (_settingsButton) _settingsButton->onClick.AddListener(this, &PauseScreen::RaiseSettings);
  if (_resumeButton) _resumeButton->onClick.AddListener(this, &PauseScreen::RaiseResume);
}

void PauseScreen::OpenLeavePopup() {
  if (_leavePopup) _leavePopup->GetSceneObject().SetActive(true);
}

void PauseScreen::Init(InitParams parameters) {
  if (_coinsText) _coinsText->SetText(std::to_string(parameters.earnedCoins));
  if (_scoreText) _scoreText->SetText(std::to_string(parameters.score));
  if (_whoPausedText) _whoPausedText->GetSceneObject().SetActive(parameters.pausedByMate);
}

// Resets both views, because an earlier HidePauseItemsForResume leaves the pause content inactive.
void PauseScreen::Show() {
  QyrScreen::Show();
  if (_pauseContent) _pauseContent->SetActive(true);
  if (_resumeContent) _resumeContent->SetActive(false);
}

void PauseScreen::Hide() {
  if (_resumeContent) _resumeContent->SetActive(false);
  // Closed here because Show does not touch the popup, which would otherwise still be active at
  // the next opening.
  if (_leavePopup) _leavePopup->GetSceneObject().SetActive(false);
  QyrScreen::Hide();
}

void PauseScreen::UpdateResumeButtonDisplay(PauseStateEnum localState, bool localConnected, PauseStateEnum mateState,
                                            bool mateConnected) {
  if (_resumButtonLightnings)
    _resumButtonLightnings->SetActive(localConnected && localState == PauseStateEnum::ResumeRequested);
  if (_resumButtonClock) _resumButtonClock->SetActive(mateConnected && mateState == PauseStateEnum::ResumeRequested);
}

void PauseScreen::HidePauseItemsForResume() {
  if (_pauseContent) _pauseContent->SetActive(false);
  if (_resumeContent) _resumeContent->SetActive(true);
}

void PauseScreen::UpdateResumeTimerText(int seconds) {
  if (_resumeText) _resumeText->SetText(std::to_string(seconds));
}
