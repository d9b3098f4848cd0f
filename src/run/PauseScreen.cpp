#include "run/PauseScreen.h"

void PauseScreen::Init(InitParams /*parameters*/) {}

void PauseScreen::Show() {
  QyrScreen::Show();
}

void PauseScreen::Hide() {
  QyrScreen::Hide();
}

void PauseScreen::UpdateResumeButtonDisplay(PauseStateEnum /*localState*/, bool /*localConnected*/,
                                            PauseStateEnum /*mateState*/, bool /*mateConnected*/) {}

void PauseScreen::HidePauseItemsForResume() {}

void PauseScreen::UpdateResumeTimerText(int /*seconds*/) {}
