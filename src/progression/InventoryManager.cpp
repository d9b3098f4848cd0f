/*
 * Keeps a local copy of the catalog and of the player's items, both keyed by friendly id, and
 * answers ownership, balance and price questions from it. Init reads the catalog and then the
 * inventory; the inventory depends on the catalog, because owned items carry only an Id that must
 * be translated to a friendly id. A failed read leaves the previous copy in place. Every refresh
 * that gets past the initialisation check ends by raising OnInventoryUpdatedEvent, after purchases
 * too.
 */
#include "progression/InventoryManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/engine/Logger.h"
#include "platform/json/EnumNames.h"

namespace {

using platform::Json;
using platform::Task;

// An absent or non-text Id gives an empty string instead of an exception.
std::string IdOf(const Json& item) {
  const auto id = item.find("Id");
  return id != item.end() && id->is_string() ? id->get<std::string>() : std::string();
}

// The item's amount member; none when absent or not a whole number.
std::optional<std::int64_t> AmountOf(const Json& item) {
  const auto amount = item.find("Amount");
  if (amount == item.end() || !amount->is_number_integer()) return std::nullopt;
  return amount->get<std::int64_t>();
}

}  // namespace

Task<void> InventoryManager::Init() {
  if (_isInitialized) {
    platform::LogWarning("InventoryManager::Init : already initialized, is there a logic issue?");
    co_return;
  }
  // Set before the first wait: RefreshInventory refuses to run without it, and a second Init
  // during loading is turned away.
  _isInitialized = true;
  // The result can be ignored, since RefreshInventory reads the catalog again when this attempt
  // failed.
  co_await ReadCatalog();
  co_await RefreshInventory();
}

Task<bool> InventoryManager::ReadCatalog() {
  PagedItems read = co_await PlayFabInventoryUtils::FetchPlayFabCatalog(ITEMS_PER_REQUEST, "");
  // A part of the catalog would show owned items as unknown: keep the last whole one.
  if (!read.complete) {
    platform::LogError("InventoryManager::ReadCatalog : the catalog read failed after " +
                       std::to_string(read.items.size()) + " items, keeping the last complete catalog (" +
                       std::to_string(_playFabCatalogItems.size()) + " items)");
    co_return false;
  }
  // Collected in locals and moved into the members at the end, so lookups made meanwhile see the
  // previous catalog.
  std::map<std::string, Json> catalog;
  std::optional<Json> softCurrency;
  std::optional<Json> hardCurrency;
  for (Json& item : read.items) {
    std::string friendlyId = PlayFabInventoryUtils::GetFriendlyId(item);
    if (catalog.contains(friendlyId)) {
      platform::LogWarning("InventoryManager::ReadCatalog : a second catalog item (" + IdOf(item) +
                           ") has the friendly id " + friendlyId + ", ignoring");
      continue;
    }
    if (friendlyId == SOFT_CURRENCY_FRIENDLY_ID) {
      // Copied, because the item itself is moved into the catalog below.
      softCurrency = item;
    } else if (friendlyId == HARD_CURRENCY_FRIENDLY_ID) {
      hardCurrency = item;
    }
    catalog.emplace(std::move(friendlyId), std::move(item));
  }
  _playFabCatalogItems = std::move(catalog);
  _softCurrencyItem = std::move(softCurrency);
  _hardCurrencyItem = std::move(hardCurrency);
  // From now on RefreshInventory no longer reads the catalog.
  _catalogComplete = true;
  co_return true;
}

Task<void> InventoryManager::RefreshInventory() {
  if (!_isInitialized) {
    platform::LogError("InventoryManager::RefreshInventory : InventoryManager has not been initialized yet.");
    co_return;
  }
  if (!_catalogComplete) co_await ReadCatalog();
  const PagedItems read = co_await PlayFabInventoryUtils::FetchPlayFabPlayerInventory(ITEMS_PER_REQUEST, "");
  if (read.complete) {
    std::map<std::string, std::string> friendlyIdById;
    // Turns the catalog map around for lookup by Id; if two entries share an Id, the
    // alphabetically first friendly id is kept.
    for (const auto& [friendlyId, item] : _playFabCatalogItems) friendlyIdById.emplace(IdOf(item), friendlyId);
    _inventoryItems.clear();
    for (const Json& item : read.items) {
      const auto found = friendlyIdById.find(IdOf(item));
      if (found == friendlyIdById.end()) {
        platform::LogWarning("InventoryManager::RefreshInventory : an owned item (" + IdOf(item) +
                             ") is not part of the playFab catalog, ignoring");
      } else if (!_inventoryItems.emplace(found->second, item).second) {
        platform::LogWarning("InventoryManager::RefreshInventory : a second stack of " + found->second + " (" +
                             IdOf(item) + "), ignoring");
      }
    }
  } else {
    // A part of the inventory would show owned cars as buyable and the balance as 0.
    platform::LogError("InventoryManager::RefreshInventory : the inventory read failed after " +
                       std::to_string(read.items.size()) + " items, keeping the last complete inventory");
  }
  LogInventory();
  // Raised after a failed read as well, so listeners then rebuild from the items kept.
  OnInventoryUpdatedEvent.Invoke();
}

void InventoryManager::LogInventory() const {
  std::string text = "Player's inventory:";
  for (const auto& [friendlyId, item] : _inventoryItems) {
    const std::optional<std::int64_t> amount = AmountOf(item);
    const auto type = item.find("Type");
    text += "\nItem: " + friendlyId + "; Quantity:" + (amount ? std::to_string(*amount) : std::string()) + "; Type:'" +
            (type != item.end() && type->is_string() ? type->get<std::string>() : std::string()) + "'; Id:'" +
            IdOf(item) + "'";
  }
  platform::LogInfo(text);
}

Task<bool> InventoryManager::PurchaseItemAsync(std::string friendlyId, int amount) {
  const Json* item = GetCatalogItemFromFriendlyId(friendlyId);
  if (!item) co_return false;
  // Unknown items and failed purchases both give false, and neither triggers a refresh.
  if (!co_await PlayFabInventoryUtils::PurchaseItem(*item, amount)) co_return false;
  platform::LogInfo("InventoryManager::PurchaseItemAsync : successfuly purchased " + friendlyId);
  co_await RefreshInventory();
  // True speaks for the purchase alone; the refresh before it may have failed and kept the older
  // inventory.
  co_return true;
}

bool InventoryManager::DoesPlayerOwnItem(const std::string& friendlyId) const {
  if (!_isInitialized)
    platform::LogError("InventoryManager::DoesPlayerOwnItem : InventoryManager has not been initialized yet.");
  // Presence decides, not quantity: a stack with an amount of 0 still counts as owned.
  return _inventoryItems.contains(friendlyId);
}

int InventoryManager::GetItemAmount(const std::string& friendlyId) const {
  if (!_isInitialized)
    platform::LogError("InventoryManager::GetItemAmount : InventoryManager has not been initialized yet.");
  const auto owned = _inventoryItems.find(friendlyId);
  if (owned == _inventoryItems.end()) return 0;
  const std::optional<std::int64_t> amount = AmountOf(owned->second);
  // An item whose amount is missing or not a whole number counts as 0, the same as one not owned.
  if (!amount) return 0;
  // Limits the 64-bit amount to the range of int: 3000000000 comes back as 2147483647 where int
  // has 32 bits, rather than wrapping.
  return static_cast<int>(
      std::clamp<std::int64_t>(*amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int InventoryManager::GetSoftCurrencyAmount() const {
  return GetItemAmount(SOFT_CURRENCY_FRIENDLY_ID);
}

int InventoryManager::GetHardCurrencyAmount() const {
  return GetItemAmount(HARD_CURRENCY_FRIENDLY_ID);
}

std::optional<Json> InventoryManager::GetCatalogItemById(const std::string& id) const {
  for (const auto& [friendlyId, item] : _playFabCatalogItems) {
    // Compares each entry in turn, as the map is keyed by friendly id, and hands out a copy that
    // outlives a catalog change.
    if (IdOf(item) == id) return item;
  }
  return std::nullopt;
}

const Json* InventoryManager::GetCatalogItemFromFriendlyId(const std::string& friendlyId) const {
  const auto found = _playFabCatalogItems.find(friendlyId);
  if (found == _playFabCatalogItems.end()) {
    platform::LogError("InventoryManager::GetCatalogItemFromFriendlyId : there is no catalog item with this id: " +
                       friendlyId);
    return nullptr;
  }
  // Points into the catalog map, so it must not be kept beyond the next successful ReadCatalog,
  // which replaces that map.
  return &found->second;
}

std::optional<CostModel> InventoryManager::GetItemCost(const std::string& friendlyId) const {
  const Json* item = GetCatalogItemFromFriendlyId(friendlyId);
  // None can mean an unknown item, which is logged, or an item without a price.
  return item ? GetCatalogItemCost(*item) : std::nullopt;
}

std::optional<CostModel> InventoryManager::GetCatalogItemCost(const Json& catalogItem) const {
  const std::optional<Json> price = PlayFabInventoryUtils::GetCatalogItemFirstPrice(catalogItem);
  if (!price) return std::nullopt;
  // A price without a whole-number amount becomes 0, which CostModel logs as an error.
  const std::int64_t amount = AmountOf(*price).value_or(0);
  return CostModel(FromCatalogPriceToCurrency(*price),
                   static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                                                      std::numeric_limits<std::int32_t>::max())));
}

// Compares the price's ItemId with the two currency items remembered from the catalog. With no
// match it throws, so callers of GetItemCost must be ready for std::out_of_range, as the
// carousel's rebuild is.
CurrencyType InventoryManager::FromCatalogPriceToCurrency(const Json& priceAmount) const {
  const auto itemId = priceAmount.find("ItemId");
  const std::string id = itemId != priceAmount.end() && itemId->is_string() ? itemId->get<std::string>() : "";
  if (_softCurrencyItem && IdOf(*_softCurrencyItem) == id) return CurrencyType::SoftCurrency;
  if (_hardCurrencyItem && IdOf(*_hardCurrencyItem) == id) return CurrencyType::HardCurrency;
  throw std::out_of_range("ItemId: InventoryManager::GetCatalogItemCost : Cannot deduce CurrencyType (actual value '" +
                          id + "')");
}

bool InventoryManager::HasCost(const std::optional<CostModel>& cost) const {
  // No price and a price of 0 both count as affordable, without a look at the balance.
  if (!cost || cost->Amount() == 0) return true;
  switch (cost->CostCurrencyType()) {
    // A balance equal to the price is enough: 100 covers a cost of 100 but not one of 101.
    case CurrencyType::HardCurrency: return GetHardCurrencyAmount() >= cost->Amount();
    case CurrencyType::SoftCurrency: return GetSoftCurrencyAmount() >= cost->Amount();
  }
  // Reached only by a currency value outside the two cases above, which is refused.
  platform::LogError("Player::HasCost: Can't check currency of type: '" +
                     platform::EnumToString(cost->CostCurrencyType()) + "'");
  return false;
}
