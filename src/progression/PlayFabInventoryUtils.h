#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/json/JsonTypes.h"

// The items of a paged read; complete is false when a page failed, and items then holds the pages
// read before it.
struct PagedItems {
  std::vector<platform::Json> items;
  bool complete = true;
};

// The backend's economy as the game calls it. Calls never fail their tasks: they log and answer false
// or none. Economy calls apply to the signed-in player; cloud functions name its entity.
namespace PlayFabInventoryUtils {

// SearchItems page after page with Count = itemsPerRequest until the continuation token is empty.
platform::Task<PagedItems> FetchPlayFabCatalog(int itemsPerRequest, std::string filter);
// GetInventoryItems page after page, the same way.
platform::Task<PagedItems> FetchPlayFabPlayerInventory(int itemsPerRequest, std::string filter);
// One call each; none, with the error report logged, when it fails.
platform::Task<std::optional<platform::Json>> SearchPlayFabItemsAsync(platform::Json request);
platform::Task<std::optional<platform::Json>> GetPlayFabInventoryAsync(platform::Json request);

// Buys amount of the catalog item at its first price; false without a call when it has none.
platform::Task<bool> PurchaseItem(platform::Json catalogItem, int amount);
// Buys one of the item at the given price amounts ({Amount, ItemId} each).
platform::Task<bool> PurchaseItem(std::string itemId, std::vector<platform::Json> priceAmounts);
platform::Task<bool> AddItemToInventory(std::string itemId, int amount, std::string collectionId);

// Credit the signed-in player through the cloud functions "AddSoftCurrency" and "AddHardCurrency";
// the cached balance changes at the next inventory refresh.
platform::Task<bool> AddSoftCurrency(int amount);
platform::Task<bool> AddHardCurrency(int amount);

// The first amount ({ItemId, Amount}) of the item's first price; none when it has none.
std::optional<platform::Json> GetCatalogItemFirstPrice(const platform::Json& catalogItem);
// The {Amount, ItemId} a purchase names for a catalog price amount.
platform::Json FromCatalogPriceToPurchasePrice(const platform::Json& catalogPriceAmount);
// The value of the item's first alternate id; its id, with a warning, when that is missing or blank.
std::string GetFriendlyId(const platform::Json& catalogItem);

}  // namespace PlayFabInventoryUtils
