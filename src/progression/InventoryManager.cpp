#include "progression/InventoryManager.h"

#include "online/PlayFabLogin.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendError.h"
#include "platform/engine/Logger.h"

namespace {

using platform::Json;
using platform::backend::BackendClient;

Json PageRequest(int count, const std::string& token) {
  Json request = Json::object();
  request["Count"] = count;
  request["Filter"] = "";
  if (!token.empty()) request["ContinuationToken"] = token;
  return request;
}

std::string NextToken(const Json& reply) {
  const auto found = reply.find("ContinuationToken");
  return found != reply.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Json PurchaseRequest(const Json& item, int amount) {
  Json request = Json::object();
  request["Amount"] = amount;
  request["Item"] = Json{{"Id", item.value("Id", "")}};
  Json prices = Json::array();
  const Json& options = item.contains("PriceOptions") ? item["PriceOptions"] : Json::object();
  if (options.contains("Prices") && !options["Prices"].empty()) {
    for (const Json& price : options["Prices"][0].value("Amounts", Json::array())) {
      prices.push_back(Json{{"ItemId", price.value("ItemId", "")}, {"Amount", price.value("Amount", 0) * amount}});
    }
  }
  request["PriceAmounts"] = prices;
  return request;
}

}  // namespace

std::string PlayFabInventoryUtils::GetFriendlyId(const Json& catalogItem) {
  const auto ids = catalogItem.find("AlternateIds");
  if (ids != catalogItem.end() && ids->is_array() && !ids->empty() && (*ids)[0].contains("Value")) {
    return (*ids)[0]["Value"].get<std::string>();
  }
  std::string id = catalogItem.value("Id", "");
  platform::LogWarning("PlayFabInventoryUtils::GetFriendlyId : no friendly id on item " + id);
  return id;
}

platform::Task<bool> PlayFabInventoryUtils::AddSoftCurrency(int amount) {
  const auto& key = *PlayFabLogin::playerEntityKey;
  try {
    const Json reply = co_await BackendClient::Current().ExecuteFunction(
        key ? *key : platform::backend::EntityKey{}, "AddSoftCurrency", Json{{"softCurrency", amount}}, false);
    if (const auto error = reply.find("Error"); error != reply.end() && error->is_object()) {
      platform::LogError("PlayFabInventoryUtils::AddSoftCurrency : " + error->value("Message", std::string("failed")));
      co_return false;
    }
  } catch (const platform::backend::BackendException& error) {
    platform::LogError("PlayFabInventoryUtils::AddSoftCurrency : " + std::string(error.what()));
    co_return false;
  }
  co_return true;
}

platform::Task<void> InventoryManager::Init() {
  if (initialized_) {
    platform::LogWarning("InventoryManager::Init : already initialized, is there a logic issue?");
    co_return;
  }
  initialized_ = true;
  std::string token;
  do {
    const Json reply =
        co_await BackendClient::Current().CallAsync("SearchItems", PageRequest(CATALOG_PAGE_SIZE, token));
    for (const Json& item : reply.value("Items", Json::array())) {
      catalog_.push_back(item);
      catalogByFriendlyId_[PlayFabInventoryUtils::GetFriendlyId(item)] = item;
    }
    token = NextToken(reply);
  } while (!token.empty());
  if (const auto found = catalogByFriendlyId_.find("Soft Currency"); found != catalogByFriendlyId_.end())
    softCurrency_ = found->second;
  if (const auto found = catalogByFriendlyId_.find("Hard Currency"); found != catalogByFriendlyId_.end())
    hardCurrency_ = found->second;
  co_await RefreshInventory();
}

platform::Task<void> InventoryManager::RefreshInventory() {
  std::map<std::string, int> owned;
  std::string token;
  do {
    const Json reply =
        co_await BackendClient::Current().CallAsync("GetInventoryItems", PageRequest(CATALOG_PAGE_SIZE, token));
    for (const Json& item : reply.value("Items", Json::array())) owned[item.value("Id", "")] += item.value("Amount", 0);
    token = NextToken(reply);
  } while (!token.empty());
  inventory_ = std::move(owned);
  OnInventoryUpdatedEvent.Invoke();
}

platform::Task<bool> InventoryManager::PurchaseItemAsync(std::string friendlyId, int amount) {
  const auto found = catalogByFriendlyId_.find(friendlyId);
  if (found == catalogByFriendlyId_.end()) co_return false;
  const Json request = PurchaseRequest(found->second, amount);
  try {
    co_await BackendClient::Current().CallAsync("PurchaseInventoryItems", request);
  } catch (const platform::backend::BackendException& error) {
    platform::LogError("InventoryManager::PurchaseItemAsync : " + std::string(error.what()));
    co_return false;
  }
  platform::LogInfo("InventoryManager::PurchaseItemAsync : successfuly purchased " + friendlyId);
  co_await RefreshInventory();
  co_return true;
}

bool InventoryManager::DoesPlayerOwnItem(const std::string& friendlyId) const {
  if (!initialized_) {
    platform::LogError("InventoryManager::DoesPlayerOwnItem : InventoryManager has not been initialized yet.");
  }
  const auto item = catalogByFriendlyId_.find(friendlyId);
  return item != catalogByFriendlyId_.end() && AmountOf(item->second) > 0;
}

int InventoryManager::AmountOf(const std::optional<Json>& item) const {
  if (!item) return 0;
  const auto owned = inventory_.find(item->value("Id", ""));
  return owned == inventory_.end() ? 0 : owned->second;
}

int InventoryManager::GetSoftCurrencyAmount() const {
  return AmountOf(softCurrency_);
}

int InventoryManager::GetHardCurrencyAmount() const {
  return AmountOf(hardCurrency_);
}

std::optional<Json> InventoryManager::GetCatalogItemById(const std::string& id) const {
  for (const Json& item : catalog_) {
    if (item.value("Id", "") == id) return item;
  }
  return std::nullopt;
}
