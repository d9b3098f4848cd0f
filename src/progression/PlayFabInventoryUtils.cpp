/*
 * Wraps the backend's economy calls in tasks that log a backend refusal and answer with false,
 * none or a partial list. Reads go through CallLogged one page at a time, and FetchPaged strings
 * the pages together. Both PurchaseItem overloads end in Purchase, and both currency credits in
 * AddCurrency. The remaining functions pick prices and ids out of catalog records, checking the
 * type of each member before using it.
 */
#include "progression/PlayFabInventoryUtils.h"

#include <string>
#include <utility>

#include "app/common/StringExtensionMethods.h"
#include "online/PlayFabLogin.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Logger.h"

namespace {

using platform::Json;
using platform::Task;
using platform::backend::BackendClient;
using platform::backend::BackendException;

// A member as text; empty when it is absent or not text (backend records are checked here, at the edge).
std::string TextOf(const Json& record, const char* member) {
  const auto found = record.find(member);
  return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The returned pointer points into record, so it is valid only while that record lives unchanged.
// Null covers both an absent member and one that is not an array.
const Json* ArrayOf(const Json& record, const char* member) {
  const auto found = record.find(member);
  return found != record.end() && found->is_array() ? &*found : nullptr;
}

// The coroutine keeps the two pointers, not copies of their text, so the text must outlive the
// call; the callers here pass string literals. Only a BackendException becomes none, and other
// exceptions pass on to whoever awaits the task.
Task<std::optional<Json>> CallLogged(const char* call, const char* caller, Json request) {
  try {
    co_return co_await BackendClient::Current().CallAsync(call, std::move(request));
  } catch (const BackendException& error) {
    platform::LogError(std::string(caller) + " : " + error.Error().Report());
  }
  co_return std::nullopt;
}

// Collects pages until one arrives without a continuation token. Pages of 50, 50 and 20 items give
// 120 with complete left true; if the third call fails, the result is the first 100 with complete
// false.
Task<PagedItems> FetchPaged(Task<std::optional<Json>> (*call)(Json), int itemsPerRequest, std::string filter) {
  Json request = Json{{"Count", itemsPerRequest}, {"Filter", std::move(filter)}};
  PagedItems result;
  while (true) {
    // The request is passed as a copy, so the count and filter are still there for the next page
    // and only the token changes.
    const std::optional<Json> page = co_await call(request);
    if (!page) {
      result.complete = false;
      co_return result;
    }
    // A page without an item array adds nothing but does not end the read; only the token decides
    // that.
    if (const Json* items = ArrayOf(*page, "Items"))
      result.items.insert(result.items.end(), items->begin(), items->end());
    const std::string token = TextOf(*page, "ContinuationToken");
    if (token.empty()) co_return result;
    request["ContinuationToken"] = token;
  }
}

// The answer's content is not looked at: a call that returns without a BackendException counts as
// bought. The item id is copied into the request because the error message still needs it
// afterwards.
Task<bool> Purchase(std::string itemId, int amount, Json priceAmounts) {
  Json request = Json{{"Amount", amount}, {"Item", Json{{"Id", itemId}}}, {"PriceAmounts", std::move(priceAmounts)}};
  try {
    co_await BackendClient::Current().CallAsync("PurchaseInventoryItems", std::move(request));
  } catch (const BackendException& error) {
    platform::LogError("Failed to purchase " + itemId + ": " + error.Error().errorMessage);
    co_return false;
  }
  co_return true;
}

// A fault inside the function (an Error member of its answer) is not a credit, so it fails as a refusal does.
Task<bool> AddCurrency(const char* function, const char* member, int amount) {
  const auto& key = *PlayFabLogin::playerEntityKey;
  // Both ways of failing fill this text, and the single log line after the try reports it. A fault
  // without a text message still answers false, with the reason left empty.
  std::string failure;
  // Built before the await: g++ cannot keep a braced list alive across it, and destroys a conditional's
  // temporary there twice.
  Json parameter = Json::object();
  parameter[member] = amount;
  // When no entity key is held, a default-constructed one is sent.
  const platform::backend::EntityKey entity = key ? *key : platform::backend::EntityKey{};
  try {
    const Json reply = co_await BackendClient::Current().ExecuteFunction(entity, function, std::move(parameter), false);
    if (const auto error = reply.find("Error"); error != reply.end() && error->is_object()) {
      failure = TextOf(*error, "Message");
    } else {
      platform::LogInfo("PlayFabInventoryUtils::" + std::string(function) + "(" + std::to_string(amount) +
                        ") call success");
      co_return true;
    }
  } catch (const BackendException& error) {
    failure = error.Error().errorMessage;
  }
  platform::LogError("PlayFabInventoryUtils::" + std::string(function) + " call error: " + failure);
  co_return false;
}

}  // namespace

Task<PagedItems> PlayFabInventoryUtils::FetchPlayFabCatalog(int itemsPerRequest, std::string filter) {
  return FetchPaged(&SearchPlayFabItemsAsync, itemsPerRequest, std::move(filter));
}

Task<PagedItems> PlayFabInventoryUtils::FetchPlayFabPlayerInventory(int itemsPerRequest, std::string filter) {
  return FetchPaged(&GetPlayFabInventoryAsync, itemsPerRequest, std::move(filter));
}

Task<std::optional<Json>> PlayFabInventoryUtils::SearchPlayFabItemsAsync(Json request) {
  return CallLogged("SearchItems", "PlayFabInventoryUtils::SearchPlayFabItemsAsync", std::move(request));
}

Task<std::optional<Json>> PlayFabInventoryUtils::GetPlayFabInventoryAsync(Json request) {
  return CallLogged("GetInventoryItems", "PlayFabInventoryUtils::GetPlayFabInventoryAsync", std::move(request));
}

// The item is taken by value because the coroutine may outlive the caller's record.
Task<bool> PlayFabInventoryUtils::PurchaseItem(Json catalogItem, int amount) {
  const std::string itemId = TextOf(catalogItem, "Id");
  const std::optional<Json> price = GetCatalogItemFirstPrice(catalogItem);
  if (!price) {
    platform::LogError("PlayFabInventoryUtils::PurchaseItem : cannot purchase an item with no price: " + itemId);
    co_return false;
  }
  // Json::array names the form explicitly, so a single price stays a list of one element.
  Json prices = Json::array({FromCatalogPriceToPurchasePrice(*price)});
  co_return co_await Purchase(itemId, amount, std::move(prices));
}

Task<bool> PlayFabInventoryUtils::PurchaseItem(std::string itemId, std::vector<Json> priceAmounts) {
  return Purchase(std::move(itemId), 1, Json(std::move(priceAmounts)));
}

Task<bool> PlayFabInventoryUtils::AddItemToInventory(std::string itemId, int amount, std::string collectionId) {
  // Put together once, since both the failure and the success message use it.
  const std::string what = std::to_string(amount) + " of " + itemId;
  Json request = Json{{"Item", Json{{"Id", itemId}}}, {"Amount", amount}, {"CollectionId", collectionId}};
  try {
    co_await BackendClient::Current().CallAsync("AddInventoryItems", std::move(request));
  } catch (const BackendException& error) {
    platform::LogError("PlayFabInventoryUtils::AddItemToInventory : Failed to add " + what +
                       " to inventory: " + error.Error().errorMessage);
    co_return false;
  }
  platform::LogInfo("PlayFabInventoryUtils::AddItemToInventory : Successfully added " + what + " to inventory.");
  co_return true;
}

// The first name is the cloud function to run and also labels the log lines; the second is the
// member of its parameter that carries the amount.
Task<bool> PlayFabInventoryUtils::AddSoftCurrency(int amount) {
  return AddCurrency("AddSoftCurrency", "softCurrency", amount);
}

Task<bool> PlayFabInventoryUtils::AddHardCurrency(int amount) {
  return AddCurrency("AddHardCurrency", "hardCurrency", amount);
}

// Follows PriceOptions, Prices[0], Amounts[0] and gives none as soon as a step is absent, empty or
// of the wrong type. Later prices and amounts are ignored. The result is a copy, so it does not
// depend on the catalog item's lifetime.
std::optional<Json> PlayFabInventoryUtils::GetCatalogItemFirstPrice(const Json& catalogItem) {
  const auto options = catalogItem.find("PriceOptions");
  if (options == catalogItem.end() || !options->is_object()) return std::nullopt;
  const Json* prices = ArrayOf(*options, "Prices");
  if (!prices || prices->empty() || !(*prices)[0].is_object()) return std::nullopt;
  const Json* amounts = ArrayOf((*prices)[0], "Amounts");
  if (!amounts || amounts->empty() || !(*amounts)[0].is_object()) return std::nullopt;
  return (*amounts)[0];
}

// Copies just the two members a purchase names and drops the rest. An amount of 100 stays 100,
// while a missing or non-integer one, such as 99.5, becomes 0; a missing ItemId becomes empty
// text.
Json PlayFabInventoryUtils::FromCatalogPriceToPurchasePrice(const Json& catalogPriceAmount) {
  const auto amount = catalogPriceAmount.find("Amount");
  return Json{{"Amount", amount != catalogPriceAmount.end() && amount->is_number_integer() ? *amount : Json(0)},
              {"ItemId", TextOf(catalogPriceAmount, "ItemId")}};
}

// Only the first alternate id is considered, even if a later one has a usable value. If the item
// has no text Id either, the result is empty, so callers cannot count on a non-empty id.
std::string PlayFabInventoryUtils::GetFriendlyId(const Json& catalogItem) {
  if (const Json* ids = ArrayOf(catalogItem, "AlternateIds"); ids && !ids->empty() && (*ids)[0].is_object()) {
    std::string value = TextOf((*ids)[0], "Value");
    if (!StringExtensionMethods::IsNullOrWhiteSpace(value)) return value;
  }
  std::string id = TextOf(catalogItem, "Id");
  platform::LogWarning("PlayFabInventoryUtils::GetFriendlyId : a CatalogItem (" + id + ") has no friendly id");
  return id;
}
