#include "run/GameplayRealtimeData.h"

// Stand-in until the run's shared state is built.
void GameplayRealtimeData::SetRoomOwnerPauseState(PauseStateEnum) {}
void GameplayRealtimeData::SetRoomGuestPauseState(PauseStateEnum) {}
GameplayRealtimeData::PauseStateEnum GameplayRealtimeData::GetRoomOwnerPauseState() const {
  return PauseStateEnum::Unpaused;
}
GameplayRealtimeData::PauseStateEnum GameplayRealtimeData::GetRoomGuestPauseState() const {
  return PauseStateEnum::Unpaused;
}
void GameplayRealtimeData::RaiseLeaveGameFlag() {}
void GameplayRealtimeData::RaiseTutoRestartFlag() {}
void GameplayRealtimeData::AddCurrentGameCoin(int) {}
void GameplayRealtimeData::ResetCurrentGameCoins() {}
int GameplayRealtimeData::GetCurrentGameCoins() const {
  return 0;
}
void GameplayRealtimeData::SetCurrentGameScore(int) {}
int GameplayRealtimeData::GetCurrentGameScore() const {
  return 0;
}
void GameplayRealtimeData::AddCurrentGameRobotKillCount(int) {}
void GameplayRealtimeData::ResetCurrentGameRobotKillCount() {}
int GameplayRealtimeData::GetCurrentGameRobotKillCount() const {
  return 0;
}
void GameplayRealtimeData::AddCurrentGameBossKillCount(int) {}
void GameplayRealtimeData::ResetCurrentGameBossKillCount() {}
int GameplayRealtimeData::GetCurrentGameBossKillCount() const {
  return 0;
}
void GameplayRealtimeData::AddCurrentGamePinataKillCount(int) {}
void GameplayRealtimeData::ResetCurrentGamePinataKillCount() {}
int GameplayRealtimeData::GetCurrentGamePinataKillCount() const {
  return 0;
}
void GameplayRealtimeData::SetScreenShakeImpulsed(ScreenShakesTypesEnum) {}
void GameplayRealtimeData::SetIsShooting(bool) {}
