#pragma once

#include <cstdint>

#include "combat/ScreenShakesManager.h"
#include "platform/json/EnumNames.h"
#include "platform/room/ReplicatedModel.h"

// The values both devices of a room agree on during a run; owned by the room, so they outlive runs.
// Every property is reliable. Coins are counted per device (13 on the room owner's, 14 on the guest's),
// each written only by its own device, so two adds made at once cannot overwrite each other; the
// run's coins are their sum. 5 keeps its id for the wire but is no longer written and stays 0.
// The score has one writer, the driver's device, counting beyond the duo's one tutorial offset (15). Each
// device marks its own player's results of the run's death as written (16, 17), so that a device coming
// back to a dead car knows whether they still are to be written.
class GameplayRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(GameplayRealtimeModel)

 public:
  enum class PauseStateEnum : std::int32_t { Unpaused = 0, Paused = 1, ResumeRequested = 2, Resuming = 3, Resumed = 4 };

  ROOM_PROPERTY(PauseStateEnum, roomOwnerPauseState, 2);
  ROOM_PROPERTY(PauseStateEnum, roomGuestPauseState, 3);
  ROOM_PROPERTY(bool, onLeaveGameEvent, 4);
  ROOM_PROPERTY(std::int32_t, currentGameCoins, 5);
  ROOM_PROPERTY(std::int32_t, currentGameScore, 6);
  ROOM_PROPERTY(std::int32_t, currentGameRobotKillCount, 7);
  ROOM_PROPERTY(std::int32_t, currentGameBossKillCount, 8);
  ROOM_PROPERTY(std::int32_t, currentGamePinataKillCount, 9);
  ROOM_PROPERTY(bool, tutoRestartFlag, 10);
  ROOM_PROPERTY(ScreenShakesManager::ScreenShakesTypesEnum, currentScreenShakesImpulsed, 11);
  ROOM_PROPERTY(bool, isShooting, 12);
  ROOM_PROPERTY(std::int32_t, roomOwnerGameCoins, 13);
  ROOM_PROPERTY(std::int32_t, roomGuestGameCoins, 14);
  ROOM_PROPERTY(float, distanceTraveledInTuto, 15, {.event = false});
  ROOM_PROPERTY(bool, roomOwnerResultsWritten, 16, {.event = false});
  ROOM_PROPERTY(bool, roomGuestResultsWritten, 17, {.event = false});
};

template <>
struct platform::EnumNames<GameplayRealtimeModel::PauseStateEnum> {
  using E = GameplayRealtimeModel::PauseStateEnum;
  static constexpr EnumName<E> NAMES[] = {{E::Unpaused, "Unpaused"},
                                          {E::Paused, "Paused"},
                                          {E::ResumeRequested, "ResumeRequested"},
                                          {E::Resuming, "Resuming"},
                                          {E::Resumed, "Resumed"}};
};
