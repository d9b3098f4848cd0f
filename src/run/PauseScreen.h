#pragma once

#include "app/screens/QyrScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/GameplayRealtimeModel.h"
#include "run/LeavePopupManager.h"
#include "run/PauseScreenInitParams.h"

// The run's pause screen: score, earned coins and whether the mate paused, with resume and leave; and the
// resume countdown in its own view.
class PauseScreen : public QyrScreen<PauseScreenInitParams> {
 public:
  using InitParams = PauseScreenInitParams;
  using PauseStateEnum = GameplayRealtimeModel::PauseStateEnum;

  // Editor.
  platform::Ref<LeavePopupManager> _leavePopup;
  platform::Ref<platform::ui::Button> _settingsButton;
  platform::Ref<platform::ui::Button> _resumeButton;
  platform::Ref<platform::ui::Button> _leaveButton;
  platform::Ref<platform::ui::Text> _coinsText;
  platform::Ref<platform::ui::Text> _scoreText;
  // Shown when the mate paused.
  platform::Ref<platform::ui::Text> _whoPausedText;
  // The local player asked to resume.
  platform::Ref<platform::SceneObject> _resumButtonLightnings;
  // The mate asked to resume.
  platform::Ref<platform::SceneObject> _resumButtonClock;
  platform::Ref<platform::SceneObject> _pauseContent;
  platform::Ref<platform::SceneObject> _resumeContent;
  platform::Ref<platform::ui::Text> _resumeText;

  void Init(InitParams parameters) override;
  // The pause view, never the countdown.
  void Show() override;
  // Closes the countdown view and the leave popup too.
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

  void Awake() override;

 private:
  void OpenLeavePopup();
  void RaiseLeave() { OnLeaveGameClickEvent.Invoke(); }
  void RaiseSettings() { OnSettingsClickEvent.Invoke(); }
  void RaiseResume() { OnResumeClickEvent.Invoke(); }
};
