#pragma once

#include "app/screens/QyrScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/DeathScreenInitParams.h"
#include "run/FadingScreen.h"

// The run's end screen: score, coins and the best-score mark, with the return to the lobby. It appears a
// moment of real time after Show, fading in when asked.
class DeathScreen : public QyrScreen<DeathScreenInitParams> {
 public:
  using InitParams = DeathScreenInitParams;

  // Editor.
  platform::Ref<platform::ui::Button> _returnLobbyButton;
  platform::Ref<platform::ui::Text> _scoreText;
  platform::Ref<platform::ui::Text> _earnedCoinsText;
  platform::Ref<platform::ui::Text> _totalCoinsText;
  // Shown for a best score.
  platform::Ref<platform::ui::Text> _bestScoreText;
  platform::Ref<FadingScreen> _fadingContent;
  float _durationBeforeShowingDeathScreenInSeconds = 0.5f;

  void Init(InitParams parameters) override;
  // Each call waits on its own, then shows the content.
  void Show() override;

  platform::Event<> OnReturnToLobbyClickEvent;

  void Awake() override;

 private:
  platform::Routine ShowAfterDelay();
  void RaiseReturnToLobby() { OnReturnToLobbyClickEvent.Invoke(); }

  bool _fadeInOnShow = false;
};
