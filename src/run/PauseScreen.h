#pragma once

#include "app/screens/QyrScreen.h"
#include "platform/engine/Event.h"
#include "run/GameplayRealtimeModel.h"
#include "run/PauseScreenInitParams.h"

// The run's pause screen: score, earned coins and whether the mate paused, with resume and leave.
class PauseScreen : public QyrScreen<PauseScreenInitParams> {
 public:
  using InitParams = PauseScreenInitParams;
  using PauseStateEnum = GameplayRealtimeModel::PauseStateEnum;

  void Init(InitParams parameters) override;
  void Show() override;
  void Hide() override;
  // The marks that the local player and the mate asked to resume, each only while its object is in the room.
  void UpdateResumeButtonDisplay(PauseStateEnum localState, bool localConnected, PauseStateEnum mateState,
                                 bool mateConnected);
  // The countdown view in place of the pause view.
  void HidePauseItemsForResume();
  void UpdateResumeTimerText(int seconds);

  platform::Event<> OnLeaveGameClickEvent;
  platform::Event<> OnSettingsClickEvent;
  platform::Event<> OnResumeClickEvent;
};
