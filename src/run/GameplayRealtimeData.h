#pragma once

#include <cstdint>

#include "combat/ScreenShakesManager.h"
#include "platform/engine/Event.h"
#include "platform/room/ReplicatedComponent.h"
#include "run/GameplayRealtimeModel.h"

// The run controller's door to the run's shared values. Without a bound model reads give 0 and writes
// do nothing, each with an error. Every event fires on both devices, on the writer's at its write.
// Coins and the results mark: each device writes only its own (the room-owner flag of PlayersManager
// tells which); coin reads and the coins event give the sum of both.
class GameplayRealtimeData : public platform::room::ReplicatedComponent<GameplayRealtimeModel> {
 public:
  using PauseStateEnum = GameplayRealtimeModel::PauseStateEnum;
  using ScreenShakesTypesEnum = ScreenShakesManager::ScreenShakesTypesEnum;

  platform::Event<> OnLeaveGameEvent;
  platform::Event<bool, PauseStateEnum> OnPauseStateChangedEvent;
  platform::Event<int> OnCurrentGameCoinsChangedEvent;
  platform::Event<int> OnCurrentGameScoreChangedEvent;
  platform::Event<int> OnCurrentGameRobotKillCountChangedEvent;
  platform::Event<int> OnCurrentGameBossKillCountChangedEvent;
  platform::Event<int> OnCurrentGamePinataKillCountChangedEvent;
  platform::Event<ScreenShakesTypesEnum> OnImpulseShakeChangedFromNetworkEvent;
  platform::Event<bool> OnIsShootingChangedEvent;
  platform::Event<> OnTutoRestartEvent;

  void SetRoomOwnerPauseState(PauseStateEnum state);
  void SetRoomGuestPauseState(PauseStateEnum state);
  PauseStateEnum GetRoomOwnerPauseState() const;
  PauseStateEnum GetRoomGuestPauseState() const;
  void RaiseLeaveGameFlag();
  void RaiseTutoRestartFlag();
  void AddCurrentGameCoin(int amount);
  void ResetCurrentGameCoins();
  int GetCurrentGameCoins() const;
  void SetCurrentGameScore(int value);
  int GetCurrentGameScore() const;
  void AddCurrentGameRobotKillCount(int value);
  void ResetCurrentGameRobotKillCount();
  int GetCurrentGameRobotKillCount() const;
  void AddCurrentGameBossKillCount(int value);
  void ResetCurrentGameBossKillCount();
  int GetCurrentGameBossKillCount() const;
  void AddCurrentGamePinataKillCount(int value);
  void ResetCurrentGamePinataKillCount();
  int GetCurrentGamePinataKillCount() const;
  void SetScreenShakeImpulsed(ScreenShakesTypesEnum type);
  void SetIsShooting(bool value);
  // The road coordinate at which the duo's tutorial part ended, which the score counts from.
  void SetDistanceTraveledInTuto(float coordinate);
  float GetDistanceTraveledInTuto() const;
  // This device's own player's results of the run's death; by the room-owner flag, as for the coins.
  void SetResultsWritten(bool written);
  bool GetResultsWritten() const;

 protected:
  void OnModelReplaced(GameplayRealtimeModel* previous, GameplayRealtimeModel* current) override;

 private:
  // The model, or null after logging the error "GameplayRealtimeData::<operation> : realtime model is null".
  GameplayRealtimeModel* ModelFor(const char* operation) const;

  void OnRoomOwnerPauseStateDidChange(GameplayRealtimeModel& model, PauseStateEnum state);
  void OnRoomGuestPauseStateDidChange(GameplayRealtimeModel& model, PauseStateEnum state);
  void OnLeaveGameEventDidChange(GameplayRealtimeModel& model, bool value);
  void OnGameCoinsDidChange(GameplayRealtimeModel& model, std::int32_t value);
  void OnCurrentGameScoreDidChange(GameplayRealtimeModel& model, std::int32_t value);
  void OnCurrentGameRobotKillCountDidChange(GameplayRealtimeModel& model, std::int32_t value);
  void OnCurrentGameBossKillCountDidChange(GameplayRealtimeModel& model, std::int32_t value);
  void OnCurrentGamePinataKillCountDidChange(GameplayRealtimeModel& model, std::int32_t value);
  void OnTutoRestartFlagDidChange(GameplayRealtimeModel& model, bool value);
  void OnCurrentScreenShakesImpulsedDidChange(GameplayRealtimeModel& model, ScreenShakesTypesEnum type);
  void OnIsShootingDidChange(GameplayRealtimeModel& model, bool value);
};
