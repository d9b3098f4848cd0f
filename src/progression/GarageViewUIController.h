#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "progression/SelectCarButton.h"

// The garage panel: back and select buttons, and a waiting mode while a purchase runs.
class GarageViewUIController : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> _backButton;
  platform::Ref<platform::SceneObject> _waitingIcon;
  platform::Ref<SelectCarButton> selectCarButton;

  platform::Event<> OnBackToLobbyButtonClicked;
  platform::Event<> OnSelectCarButtonClicked;

  void OnEnable() override;
  void OnDisable() override;
  void EnterWaitingForPurchaseMode() { SetWaiting(true); }
  void ExitWaitingForPurchaseMode() { SetWaiting(false); }
  bool IsWaitingForPurchase() const { return _waiting; }

 private:
  void SetWaiting(bool waiting);
  void RaiseBack() { OnBackToLobbyButtonClicked.Invoke(); }
  void RaiseSelect() { OnSelectCarButtonClicked.Invoke(); }

  bool _waiting = false;
};
