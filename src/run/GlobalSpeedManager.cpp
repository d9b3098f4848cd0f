#include "run/GlobalSpeedManager.h"

// Stand-in until the speed ramp is built.
void GlobalSpeedManager::StartGameplay(bool, bool) {}
void GlobalSpeedManager::SetCurrentSpeed(float) {}
void GlobalSpeedManager::Pause(bool) {}
void GlobalSpeedManager::OnSwitch() {}
void GlobalSpeedManager::OnPlayerJoin(bool, bool) {}
void GlobalSpeedManager::OnTutorialEnded() {}
