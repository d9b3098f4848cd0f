#pragma once

#include <optional>
#include <string>

#include "app/common/PlayerColor.h"
#include "combat/ScreenShakesManager.h"
#include "combat/SegmentObjective.h"
#include "platform/engine/Event.h"
#include "platform/room/ReplicatedComponent.h"
#include "run/SegmentsManagerRealtimeModel.h"

// The endless road: the driver's device advances the road coordinate, creates blocks ahead of the car
// and destroys them behind it, recording every choice in the replicated state; the shooter's device
// eases toward the replicated coordinate and places the blocks the driver created.
class SegmentsManager : public platform::room::ReplicatedComponent<SegmentsManagerRealtimeModel> {
 public:
  static constexpr const char* HISTORY_SEPARATOR = ";";

  platform::Event<float> OnPlayerPseudoCoordinateChangedEvent;
  platform::Event<const SegmentObjective&, PlayerColor> OnStartSpawnEnemiesEvent;
  platform::Event<> OnStopSpawningEnemiesEvent;
  platform::Event<> OnPinataMustLeaveEvent;
  platform::Event<ScreenShakesManager::ScreenShakesTypesEnum> OnPlayerEnterSegment;

  void StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode);
  // Rebuilds from the replicated state; answers the replicated road coordinate.
  float OnPlayerJoin(bool isLocalPlayerDriver, bool isTutorialMode);
  void OnSwitch(bool isTutorialMode);
  void Pause(bool value);
  void ResetSegmentsManager();
  void UpdateSpeed(float speed);
  void OnEnemyKilled();
  void OnTutorialEnded();

  std::optional<std::string> CurrentLoopName() const;
  std::optional<std::string> CurrentSegmentName() const;
  std::optional<std::string> CurrentBlockName() const;
  float DistanceTraveled() const;
};
