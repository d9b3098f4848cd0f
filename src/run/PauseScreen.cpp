#include "run/PauseScreen.h"

void PauseScreen::Init(InitParams /*parameters*/) {}

void PauseScreen::Show() {
  QyrScreen::Show();
}

void PauseScreen::Hide() {
  QyrScreen::Hide();
}
