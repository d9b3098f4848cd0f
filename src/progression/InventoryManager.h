#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/common/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/json/JsonTypes.h"

// The player's catalog and inventory as the backend holds them, cached per device.
class InventoryManager : public Singleton<InventoryManager> {
 public:
  static constexpr const char* TYPE_NAME = "InventoryManager";
  static constexpr int CATALOG_PAGE_SIZE = 50;

  // First call: fetches the whole catalog, indexes it by friendly id and refreshes the inventory;
  // a later call only warns.
  platform::Task<void> Init();
  // Refetches the inventory, maps it to friendly ids and raises OnInventoryUpdatedEvent.
  platform::Task<void> RefreshInventory();
  // False when the catalog has no such item or the purchase fails; true once bought and refreshed.
  platform::Task<bool> PurchaseItemAsync(std::string friendlyId, int amount);

  bool DoesPlayerOwnItem(const std::string& friendlyId) const;
  int GetSoftCurrencyAmount() const;
  int GetHardCurrencyAmount() const;
  // The catalog item with that id, or none.
  std::optional<platform::Json> GetCatalogItemById(const std::string& id) const;
  bool Initialized() const { return initialized_; }

  platform::Event<> OnInventoryUpdatedEvent;

 private:
  int AmountOf(const std::optional<platform::Json>& item) const;

  bool initialized_ = false;
  std::vector<platform::Json> catalog_;
  std::map<std::string, platform::Json> catalogByFriendlyId_;
  std::optional<platform::Json> softCurrency_;
  std::optional<platform::Json> hardCurrency_;
  // Owned amount per catalog item id.
  std::map<std::string, int> inventory_;
};

namespace PlayFabInventoryUtils {
// The item's first alternate id (its friendly id), else its id with a warning.
std::string GetFriendlyId(const platform::Json& catalogItem);
// Credits the signed-in player through the cloud function "AddSoftCurrency"; false, logged, when it fails.
platform::Task<bool> AddSoftCurrency(int amount);
}  // namespace PlayFabInventoryUtils
