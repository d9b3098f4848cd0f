#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/common/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/json/JsonTypes.h"
#include "progression/CostModel.h"
#include "progression/PlayFabInventoryUtils.h"

// The backend's catalog and the player's inventory, cached per device and keyed by friendly id.
// Reads are map look-ups; only Init and RefreshInventory call the backend.
class InventoryManager : public Singleton<InventoryManager> {
 public:
  static constexpr const char* TYPE_NAME = "InventoryManager";
  static constexpr const char* SOFT_CURRENCY_FRIENDLY_ID = "Soft Currency";
  static constexpr const char* HARD_CURRENCY_FRIENDLY_ID = "Hard Currency";
  static constexpr int ITEMS_PER_REQUEST = 50;

  // First call: reads the catalog, then refreshes the inventory; a later call only warns.
  platform::Task<void> Init();
  // Rereads the inventory and raises OnInventoryUpdatedEvent. A read that fails on a page keeps the
  // last complete inventory; a catalog that Init could not read whole is read again first.
  platform::Task<void> RefreshInventory();
  // Buys at the item's first price, then refreshes; false when the catalog lacks it or the purchase fails.
  platform::Task<bool> PurchaseItemAsync(std::string friendlyId, int amount);

  bool DoesPlayerOwnItem(const std::string& friendlyId) const;
  // The owned amount; 0 when not owned or without an amount.
  int GetItemAmount(const std::string& friendlyId) const;
  int GetSoftCurrencyAmount() const;
  int GetHardCurrencyAmount() const;
  // The catalog item with that backend id, or none.
  std::optional<platform::Json> GetCatalogItemById(const std::string& id) const;
  // The item's first price; none when the catalog lacks it (logged) or it has no price. Throws
  // std::out_of_range when the price is in an item that is neither currency.
  std::optional<CostModel> GetItemCost(const std::string& friendlyId) const;
  // Whether the balance covers the price; no price or a price of 0 always does.
  bool HasCost(const std::optional<CostModel>& cost) const;
  bool Initialized() const { return _isInitialized; }

  platform::Event<> OnInventoryUpdatedEvent;

 private:
  platform::Task<bool> ReadCatalog();
  const platform::Json* GetCatalogItemFromFriendlyId(const std::string& friendlyId) const;
  std::optional<CostModel> GetCatalogItemCost(const platform::Json& catalogItem) const;
  CurrencyType FromCatalogPriceToCurrency(const platform::Json& priceAmount) const;
  void LogInventory() const;

  bool _isInitialized = false;
  // False until one catalog read completed; the map then holds that read.
  bool _catalogComplete = false;
  std::map<std::string, platform::Json> _inventoryItems;
  std::map<std::string, platform::Json> _playFabCatalogItems;
  std::optional<platform::Json> _softCurrencyItem;
  std::optional<platform::Json> _hardCurrencyItem;
};
