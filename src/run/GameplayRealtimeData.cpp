#include "run/GameplayRealtimeData.h"

#include <string>

#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"

using CoinCounter = platform::room::Property<GameplayRealtimeModel, std::int32_t>;

GameplayRealtimeModel* GameplayRealtimeData::ModelFor(const char* operation) const {
  GameplayRealtimeModel* model = Model();
  if (!model) platform::LogError(std::string("GameplayRealtimeData::") + operation + " : realtime model is null");
  return model;
}

CoinCounter& GameplayRealtimeData::OwnCoins(GameplayRealtimeModel& model) {
  return PlayersManager::Instance().IsLocalPlayerRoomOwner() ? model.roomOwnerGameCoins : model.roomGuestGameCoins;
}

std::int32_t GameplayRealtimeData::CoinSum(const GameplayRealtimeModel& model) {
  return model.roomOwnerGameCoins.Get() + model.roomGuestGameCoins.Get();
}

void GameplayRealtimeData::SetRoomOwnerPauseState(PauseStateEnum state) {
  if (auto* model = ModelFor("SetRoomOwnerPauseState")) model->roomOwnerPauseState = state;
}

void GameplayRealtimeData::SetRoomGuestPauseState(PauseStateEnum state) {
  if (auto* model = ModelFor("SetRoomGuestPauseState")) model->roomGuestPauseState = state;
}

GameplayRealtimeData::PauseStateEnum GameplayRealtimeData::GetRoomOwnerPauseState() const {
  auto* model = ModelFor("GetRoomOwnerPauseState");
  return model ? model->roomOwnerPauseState.Get() : PauseStateEnum::Unpaused;
}

GameplayRealtimeData::PauseStateEnum GameplayRealtimeData::GetRoomGuestPauseState() const {
  auto* model = ModelFor("GetRoomGuestPauseState");
  return model ? model->roomGuestPauseState.Get() : PauseStateEnum::Unpaused;
}

void GameplayRealtimeData::RaiseLeaveGameFlag() {
  if (auto* model = ModelFor("RaiseLeaveGameFlag")) model->onLeaveGameEvent = !model->onLeaveGameEvent.Get();
}

void GameplayRealtimeData::RaiseTutoRestartFlag() {
  if (auto* model = ModelFor("RaiseTutoRestartFlag")) model->tutoRestartFlag = !model->tutoRestartFlag.Get();
}

void GameplayRealtimeData::AddCurrentGameCoin(int amount) {
  if (auto* model = ModelFor("AddCurrentGameCoin")) {
    CoinCounter& own = OwnCoins(*model);
    own = own.Get() + amount;
  }
}

// Only this device's counter: clearing the mate's could erase a coin it already counted in the new run.
void GameplayRealtimeData::ResetCurrentGameCoins() {
  if (auto* model = ModelFor("ResetCurrentGameCoins")) OwnCoins(*model) = 0;
}

int GameplayRealtimeData::GetCurrentGameCoins() const {
  auto* model = ModelFor("GetCurrentGameCoins");
  return model ? CoinSum(*model) : 0;
}

void GameplayRealtimeData::SetCurrentGameScore(int value) {
  if (auto* model = ModelFor("SetCurrentGameScore")) model->currentGameScore = value;
}

int GameplayRealtimeData::GetCurrentGameScore() const {
  auto* model = ModelFor("GetCurrentGameScore");
  return model ? model->currentGameScore.Get() : 0;
}

void GameplayRealtimeData::AddCurrentGameRobotKillCount(int value) {
  if (auto* model = ModelFor("AddCurrentGameRobotKillCount"))
    model->currentGameRobotKillCount = model->currentGameRobotKillCount.Get() + value;
}

void GameplayRealtimeData::ResetCurrentGameRobotKillCount() {
  if (auto* model = ModelFor("ResetCurrentGameRobotKillCount")) model->currentGameRobotKillCount = 0;
}

int GameplayRealtimeData::GetCurrentGameRobotKillCount() const {
  auto* model = ModelFor("GetCurrentGameRobotKillCount");
  return model ? model->currentGameRobotKillCount.Get() : 0;
}

void GameplayRealtimeData::AddCurrentGameBossKillCount(int value) {
  if (auto* model = ModelFor("AddCurrentGameBossKillCount"))
    model->currentGameBossKillCount = model->currentGameBossKillCount.Get() + value;
}

void GameplayRealtimeData::ResetCurrentGameBossKillCount() {
  if (auto* model = ModelFor("ResetCurrentGameBossKillCount")) model->currentGameBossKillCount = 0;
}

int GameplayRealtimeData::GetCurrentGameBossKillCount() const {
  auto* model = ModelFor("GetCurrentGameBossKillCount");
  return model ? model->currentGameBossKillCount.Get() : 0;
}

void GameplayRealtimeData::AddCurrentGamePinataKillCount(int value) {
  if (auto* model = ModelFor("AddCurrentGamePinataKillCount"))
    model->currentGamePinataKillCount = model->currentGamePinataKillCount.Get() + value;
}

void GameplayRealtimeData::ResetCurrentGamePinataKillCount() {
  if (auto* model = ModelFor("ResetCurrentGamePinataKillCount")) model->currentGamePinataKillCount = 0;
}

int GameplayRealtimeData::GetCurrentGamePinataKillCount() const {
  auto* model = ModelFor("GetCurrentGamePinataKillCount");
  return model ? model->currentGamePinataKillCount.Get() : 0;
}

void GameplayRealtimeData::SetScreenShakeImpulsed(ScreenShakesTypesEnum type) {
  if (auto* model = ModelFor("SetScreenShakeImpulsed")) model->currentScreenShakesImpulsed = type;
}

void GameplayRealtimeData::SetIsShooting(bool value) {
  if (auto* model = ModelFor("SetIsShooting")) model->isShooting = value;
}

void GameplayRealtimeData::OnModelReplaced(GameplayRealtimeModel* previous, GameplayRealtimeModel* current) {
  if (previous) {
    previous->roomOwnerPauseStateDidChange.Unsubscribe(this, &GameplayRealtimeData::OnRoomOwnerPauseStateDidChange);
    previous->roomGuestPauseStateDidChange.Unsubscribe(this, &GameplayRealtimeData::OnRoomGuestPauseStateDidChange);
    previous->onLeaveGameEventDidChange.Unsubscribe(this, &GameplayRealtimeData::OnLeaveGameEventDidChange);
    previous->roomOwnerGameCoinsDidChange.Unsubscribe(this, &GameplayRealtimeData::OnGameCoinsDidChange);
    previous->roomGuestGameCoinsDidChange.Unsubscribe(this, &GameplayRealtimeData::OnGameCoinsDidChange);
    previous->currentGameScoreDidChange.Unsubscribe(this, &GameplayRealtimeData::OnCurrentGameScoreDidChange);
    previous->currentGameRobotKillCountDidChange.Unsubscribe(
        this, &GameplayRealtimeData::OnCurrentGameRobotKillCountDidChange);
    previous->currentGameBossKillCountDidChange.Unsubscribe(this,
                                                            &GameplayRealtimeData::OnCurrentGameBossKillCountDidChange);
    previous->currentGamePinataKillCountDidChange.Unsubscribe(
        this, &GameplayRealtimeData::OnCurrentGamePinataKillCountDidChange);
    previous->tutoRestartFlagDidChange.Unsubscribe(this, &GameplayRealtimeData::OnTutoRestartFlagDidChange);
    previous->currentScreenShakesImpulsedDidChange.Unsubscribe(
        this, &GameplayRealtimeData::OnCurrentScreenShakesImpulsedDidChange);
    previous->isShootingDidChange.Unsubscribe(this, &GameplayRealtimeData::OnIsShootingDidChange);
  }
  if (!current) return;
  current->roomOwnerPauseStateDidChange.Subscribe(this, &GameplayRealtimeData::OnRoomOwnerPauseStateDidChange);
  current->roomGuestPauseStateDidChange.Subscribe(this, &GameplayRealtimeData::OnRoomGuestPauseStateDidChange);
  current->onLeaveGameEventDidChange.Subscribe(this, &GameplayRealtimeData::OnLeaveGameEventDidChange);
  current->roomOwnerGameCoinsDidChange.Subscribe(this, &GameplayRealtimeData::OnGameCoinsDidChange);
  current->roomGuestGameCoinsDidChange.Subscribe(this, &GameplayRealtimeData::OnGameCoinsDidChange);
  current->currentGameScoreDidChange.Subscribe(this, &GameplayRealtimeData::OnCurrentGameScoreDidChange);
  current->currentGameRobotKillCountDidChange.Subscribe(this,
                                                        &GameplayRealtimeData::OnCurrentGameRobotKillCountDidChange);
  current->currentGameBossKillCountDidChange.Subscribe(this,
                                                       &GameplayRealtimeData::OnCurrentGameBossKillCountDidChange);
  current->currentGamePinataKillCountDidChange.Subscribe(this,
                                                         &GameplayRealtimeData::OnCurrentGamePinataKillCountDidChange);
  current->tutoRestartFlagDidChange.Subscribe(this, &GameplayRealtimeData::OnTutoRestartFlagDidChange);
  current->currentScreenShakesImpulsedDidChange.Subscribe(
      this, &GameplayRealtimeData::OnCurrentScreenShakesImpulsedDidChange);
  current->isShootingDidChange.Subscribe(this, &GameplayRealtimeData::OnIsShootingDidChange);
}

void GameplayRealtimeData::OnRoomOwnerPauseStateDidChange(GameplayRealtimeModel&, PauseStateEnum state) {
  OnPauseStateChangedEvent.Invoke(true, state);
}

void GameplayRealtimeData::OnRoomGuestPauseStateDidChange(GameplayRealtimeModel&, PauseStateEnum state) {
  OnPauseStateChangedEvent.Invoke(false, state);
}

void GameplayRealtimeData::OnLeaveGameEventDidChange(GameplayRealtimeModel&, bool) {
  OnLeaveGameEvent.Invoke();
}

void GameplayRealtimeData::OnGameCoinsDidChange(GameplayRealtimeModel& model, std::int32_t) {
  OnCurrentGameCoinsChangedEvent.Invoke(CoinSum(model));
}

void GameplayRealtimeData::OnCurrentGameScoreDidChange(GameplayRealtimeModel&, std::int32_t value) {
  OnCurrentGameScoreChangedEvent.Invoke(value);
}

void GameplayRealtimeData::OnCurrentGameRobotKillCountDidChange(GameplayRealtimeModel&, std::int32_t value) {
  OnCurrentGameRobotKillCountChangedEvent.Invoke(value);
}

void GameplayRealtimeData::OnCurrentGameBossKillCountDidChange(GameplayRealtimeModel&, std::int32_t value) {
  OnCurrentGameBossKillCountChangedEvent.Invoke(value);
}

void GameplayRealtimeData::OnCurrentGamePinataKillCountDidChange(GameplayRealtimeModel&, std::int32_t value) {
  OnCurrentGamePinataKillCountChangedEvent.Invoke(value);
}

void GameplayRealtimeData::OnTutoRestartFlagDidChange(GameplayRealtimeModel&, bool) {
  OnTutoRestartEvent.Invoke();
}

void GameplayRealtimeData::OnCurrentScreenShakesImpulsedDidChange(GameplayRealtimeModel&, ScreenShakesTypesEnum type) {
  OnImpulseShakeChangedFromNetworkEvent.Invoke(type);
}

void GameplayRealtimeData::OnIsShootingDidChange(GameplayRealtimeModel&, bool value) {
  OnIsShootingChangedEvent.Invoke(value);
}
