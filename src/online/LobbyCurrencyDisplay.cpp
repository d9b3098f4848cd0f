/*
 * Reads the chosen currency's amount when Refresh is called and writes it with space separators;
 * it does not follow the inventory by itself.
 */
#include "online/LobbyCurrencyDisplay.h"

#include "app/common/StringExtensionMethods.h"
#include "platform/engine/Logger.h"
#include "progression/InventoryManager.h"

void LobbyCurrencyDisplay::Awake() {
  // A text set beforehand is kept; the one on the same object is the fallback.
  if (!_coinsText) _coinsText = GetComponent<platform::ui::Text>();
}

void LobbyCurrencyDisplay::Refresh() {
  int amount = 0;
  auto& inventory = InventoryManager::Instance();
  switch (_currencyType) {
    case CurrencyType::SoftCurrency: amount = inventory.GetSoftCurrencyAmount(); break;
    case CurrencyType::HardCurrency: amount = inventory.GetHardCurrencyAmount(); break;
    // An unhandled currency is logged and shown as 0.
    default:
      platform::LogWarning("LobbyCurrencyDisplay::Refresh : Can't get amount for currency " +
                           std::to_string(static_cast<int>(_currencyType)));
  }
  if (_coinsText) _coinsText->SetText(StringExtensionMethods::FormatWithSpaceSeparators(amount));
}
