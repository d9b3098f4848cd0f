#include "run/TutorialManager.h"

void TutorialManager::StartTutorial(bool, bool) {
  _started = true;
}

void TutorialManager::OnPlayerJoin(bool, bool) {
  _started = true;
}
