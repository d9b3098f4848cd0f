#pragma once

#include "app/common/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

// Shows one currency balance of the inventory.
class LobbyCurrencyDisplay : public platform::Component {
 public:
  CurrencyType _currencyType = CurrencyType::SoftCurrency;
  platform::Ref<platform::ui::Text> _coinsText;

  void Awake() override;
  void Refresh();
};
