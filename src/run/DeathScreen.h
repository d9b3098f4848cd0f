#pragma once

#include "app/screens/QyrScreen.h"
#include "platform/engine/Event.h"
#include "run/DeathScreenInitParams.h"

// The run's end screen: score, coins and the best-score mark, with the return to the lobby.
class DeathScreen : public QyrScreen<DeathScreenInitParams> {
 public:
  using InitParams = DeathScreenInitParams;

  void Init(InitParams parameters) override;
  void Show() override;

  platform::Event<> OnReturnToLobbyClickEvent;
};
