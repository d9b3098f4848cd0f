/*
 * Keeps the panel's owner apart from its buttons: the owner listens to two events and drives the
 * panel through the waiting and refresh methods. The panel buys and selects nothing itself.
 */
#pragma once

#include <optional>

#include "app/common/GarageCarState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/CostModel.h"
#include "progression/SelectCarButton.h"

// The garage panel over the carousel: back and buy/select buttons, and a waiting icon while a purchase runs.
class GarageViewUIController : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> _backToLobbyButton;
  platform::Ref<SelectCarButton> _selectCarButton;
  platform::Ref<platform::ui::Image> _waitForPurchaseCompleteIcon;

  // Raised from the private Raise methods, which are hooked to the buttons while the component is
  // enabled.
  platform::Event<> OnBackToLobbyButtonClicked;
  platform::Event<> OnSelectCarButtonClicked;

  void OnEnable() override;
  void OnDisable() override;
  void EnterWaitingForPurchaseMode() { SetWaiting(true); }
  void ExitWaitingForPurchaseMode() { SetWaiting(false); }
  void RefreshSelectCarButton(GarageCarState state, const std::optional<CostModel>& cost, int unlockLevel);
  bool IsWaitingForPurchase() const { return _waiting; }

 private:
  void SetWaiting(bool waiting);
  void RaiseBack() { OnBackToLobbyButtonClicked.Invoke(); }
  void RaiseSelect() { OnSelectCarButtonClicked.Invoke(); }

  // Changed only by SetWaiting, together with the icon and the buttons, so flag and display stay
  // in step.
  bool _waiting = false;
};
