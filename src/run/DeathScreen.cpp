#include "run/DeathScreen.h"

void DeathScreen::Init(InitParams /*parameters*/) {}

void DeathScreen::Show() {
  QyrScreen::Show();
}
