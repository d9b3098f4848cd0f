/*
 * Answers the catalog, inventory and purchase calls from the shared data. Both paging calls follow
 * one path: read the page request, check the token, fetch one row more than asked for, and hand
 * out a new token only if that extra row exists. A token carries its whole state under an HMAC, so
 * nothing is stored between pages. A purchase makes its checks here before its first write, then
 * debits, grants and records the transaction. Refusals leave as BackendCallError.
 */
#include "platform/backend/EconomyCalls.h"

#include <map>
#include <sstream>
#include <vector>

#include "platform/backend/BackendData.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendIds.h"
#include "platform/backend/BackendTestControls.h"
#include "platform/backend/RequestFields.h"
#include "platform/net/Hmac.h"

namespace platform::backend {
namespace {

struct PageRequest {
  int count = 10;
  std::string token;
};

// Where a page ends: the last item returned and the page's number (0 the first).
struct PagePosition {
  std::int64_t lastSeq = 0;
  // With no token the position stays at -1, so the page about to be served, always one more than
  // this, comes out as 0.
  int page = -1;
};

PageRequest ReadPageRequest(const Json& body) {
  PageRequest request;
  request.count = static_cast<int>(RequestFields::Whole(body, "Count", 1, 50, 10));
  // A filter is refused rather than ignored, so a client cannot take unfiltered items for filtered
  // ones.
  if (!RequestFields::Text(body, "Filter", 0, 1024, false).empty())
    throw BackendCallError::Invalid("Filter", "filters are not supported; leave it empty");
  request.token = RequestFields::Text(body, "ContinuationToken", 0, 1024, false);
  return request;
}

// The payload is call|player|lastSeq|page|expiry. For player P, a first page ending at sequence
// 40, time 1000 and a lifetime of 300, it is "SearchItems|P|40|0|1300". ReadPageToken relies on
// this order and on there being five parts. Both halves are in hex, which leaves the dot free to
// separate payload from signature.
std::string PageToken(BackendServices& s, const std::string& key, const std::string& call, const BackendCall& c,
                      PagePosition position) {
  std::string payload = call + "|" + c.playerId + "|" + std::to_string(position.lastSeq) + "|" +
                        std::to_string(position.page) + "|" +
                        std::to_string(static_cast<long long>(c.now + s.config.continuationLifetime));
  return net::ToHex(payload) + "." + net::ToHex(net::HmacSha256(key, payload));
}

PagePosition ReadPageToken(const std::string& key, const std::string& call, const BackendCall& c,
                           const std::string& token) {
  if (token.empty()) return {};
  auto refuse = [] {
    return BackendCallError(BackendErrorCode::InvalidContinuationToken,
                            "the continuation token was not issued for this player and call, or has expired");
  };
  auto dot = token.find('.');
  std::string payload;
  // The signature is checked before the payload is split, so the number parsing below only meets
  // text that PageToken wrote. The comparison takes constant time, so its duration does not tell
  // how much of a signature matched.
  if (dot == std::string::npos || !net::FromHex(token.substr(0, dot), payload) ||
      !net::ConstantTimeEquals(token.substr(dot + 1), net::ToHex(net::HmacSha256(key, payload))))
    throw refuse();
  std::vector<std::string> parts;
  std::stringstream stream(payload);
  for (std::string part; std::getline(stream, part, '|');) parts.push_back(part);
  // A token given to another player, or by the other paging call, carries a valid signature too,
  // so both names have to be compared.
  if (parts.size() != 5 || parts[0] != call || parts[1] != c.playerId) throw refuse();
  // An expiry of 1300 still passes at 1300.0 and is refused at 1300.5.
  if (std::stod(parts[4]) < c.now) throw refuse();
  return {std::stoll(parts[2]), std::stoi(parts[3])};
}

void CheckCollection(const Json& body) {
  std::string collection = RequestFields::Text(body, "CollectionId", 0, 64, false);
  if (!collection.empty() && collection != "default")
    throw BackendCallError::Invalid("CollectionId", "only the default collection exists");
}

std::string ItemIdOf(const Json& body, const char* name) {
  const Json* item = RequestFields::Member(body, name);
  if (!item || !item->is_object()) throw BackendCallError::Invalid(name, "must be an object with an Id");
  return RequestFields::Text(*item, "Id", 1, 64);
}

Json ItemJson(const CatalogItem& item) {
  Json prices = Json::array();
  for (const auto& option : item.prices) prices.push_back(Json{{"Amounts", option}});
  return Json{{"Id", item.id},
              {"Type", item.type},
              {"AlternateIds", Json::array({Json{{"Type", "FriendlyId"}, {"Value", item.friendlyId}}})},
              {"PriceOptions", Json{{"Prices", prices}}}};
}

Json SearchItems(BackendServices& s, const std::string& key, BackendCall& c) {
  PageRequest request = ReadPageRequest(c.body);
  PagePosition after = ReadPageToken(key, "SearchItems", c, request.token);
  s.controls.RefuseIfInjected("SearchItems#page", Json::object(), after.page + 1);
  // The row beyond the page tells whether more follow. With a count of 10, up to 11 rows are
  // fetched and 10 returned; the token then holds the sequence of the tenth (index 9), so the next
  // page begins with the row left out here.
  auto page = s.data.CatalogPage(after.lastSeq, request.count + 1);
  Json items = Json::array();
  for (std::size_t i = 0; i < page.size() && i < static_cast<std::size_t>(request.count); ++i)
    items.push_back(ItemJson(page[i].second));
  Json reply{{"Items", items}};
  if (page.size() > static_cast<std::size_t>(request.count))
    reply["ContinuationToken"] =
        PageToken(s, key, "SearchItems", c, {page[static_cast<std::size_t>(request.count) - 1].first, after.page + 1});
  return reply;
}

Json GetInventoryItems(BackendServices& s, const std::string& key, BackendCall& c) {
  PageRequest request = ReadPageRequest(c.body);
  CheckCollection(c.body);
  PagePosition after = ReadPageToken(key, "GetInventoryItems", c, request.token);
  s.controls.RefuseIfInjected("GetInventoryItems#page", Json::object(), after.page + 1);
  auto page = s.data.InventoryPage(c.playerId, after.lastSeq, request.count + 1);
  Json items = Json::array();
  for (std::size_t i = 0; i < page.size() && i < static_cast<std::size_t>(request.count); ++i) {
    // An item that the catalog does not know is still listed, under the fallback type.
    auto item = s.data.CatalogItemById(page[i].itemId);
    items.push_back(Json{{"Id", page[i].itemId},
                         {"StackId", "default"},
                         {"Amount", page[i].amount},
                         {"Type", item ? item->type : "catalogItem"}});
  }
  Json reply{{"Items", items}};
  if (page.size() > static_cast<std::size_t>(request.count))
    reply["ContinuationToken"] = PageToken(s, key, "GetInventoryItems", c,
                                           {page[static_cast<std::size_t>(request.count) - 1].seq, after.page + 1});
  return reply;
}

Json PurchaseInventoryItems(BackendServices& s, BackendCall& c) {
  CheckCollection(c.body);
  std::string itemId = ItemIdOf(c.body, "Item");
  const Json* offered = RequestFields::Member(c.body, "PriceAmounts");
  if (!offered || !offered->is_array() || offered->size() > 8)
    throw BackendCallError::Invalid("PriceAmounts", "must be a list of {ItemId, Amount}");
  // Keyed by currency, so the order of the entries does not matter when prices are compared. A
  // currency named twice is refused, as the map could keep only one of its amounts.
  std::map<std::string, std::int64_t> offer;
  for (const auto& amount : *offered) {
    if (!amount.is_object()) throw BackendCallError::Invalid("PriceAmounts", "each entry must be {ItemId, Amount}");
    std::string currency = RequestFields::Text(amount, "ItemId", 1, 64);
    if (offer.contains(currency)) throw BackendCallError::Invalid("PriceAmounts", "a currency is named twice");
    offer[currency] = RequestFields::Whole(amount, "Amount", 0, s.config.maxBalance, 0, true);
  }
  auto item = s.data.CatalogItemById(itemId);
  if (!item) throw BackendCallError(BackendErrorCode::ItemNotFound, "no catalog item '" + itemId + "'");
  if (item->prices.empty())
    throw BackendCallError(BackendErrorCode::NotForSale, "'" + item->friendlyId + "' is not for sale");
  bool matches = false;
  for (const auto& option : item->prices) {
    std::map<std::string, std::int64_t> price;
    for (const auto& amount : option) price[amount["ItemId"].get<std::string>()] = amount["Amount"].get<std::int64_t>();
    // The whole maps must be equal: offering 5 of one currency does not match a price of 5 of it
    // plus 2 of another, and offering too much is refused as well.
    matches = matches || price == offer;
  }
  if (!matches)
    throw BackendCallError(BackendErrorCode::InvalidPriceAmounts, "the price amounts match none of the item's prices");
  std::int64_t units = RequestFields::Whole(c.body, "Amount", 1, 100, 1);
  // A durable item is held at most once, so a balance above zero already means owned.
  if (item->durable) {
    if (units != 1) throw BackendCallError::Invalid("Amount", "a durable item is bought one at a time");
    if (s.data.Balance(c.playerId, item->id) > 0)
      throw BackendCallError(BackendErrorCode::ItemAlreadyOwned, "'" + item->friendlyId + "' is already owned");
  }
  // Every currency is checked before any is debited, so a shortfall in the second does not leave
  // the first already taken. The offer is the price of one unit: 3 units at 20 need a balance of
  // 60.
  for (const auto& [currency, perUnit] : offer)
    if (s.data.Balance(c.playerId, currency) < perUnit * units)
      throw BackendCallError(BackendErrorCode::InsufficientFunds, "the balance does not cover the price");
  for (const auto& [currency, perUnit] : offer) s.data.Debit(c.playerId, currency, perUnit * units);
  s.data.Grant(c.playerId, item->id, units);
  std::string transactionId = s.ids.RandomHex(16);
  Json prices = Json::object();
  // The record keeps the price per unit beside the number of units; what was paid is their
  // product.
  for (const auto& [currency, perUnit] : offer) prices[currency] = perUnit;
  BackendStore::Query record(
      s.data.Store(),
      "INSERT INTO transactions (id, account, item_id, amount, prices, time) VALUES (?, ?, ?, ?, ?, ?)");
  record.Args(transactionId, c.playerId, item->id, units, prices.dump(), c.now);
  record.Run();
  return Json{{"TransactionIds", Json::array({transactionId})}};
}

}  // namespace

// The handlers hold s by reference, so the services must outlive the table. The key is copied into
// both paging handlers because the local is gone once Register returns.
void EconomyCalls::Register(BackendCallTable& calls, BackendServices& s) {
  // Signs the paging tokens; drawn at start, so a restarted server refuses the tokens it gave before.
  const std::string pagingKey = net::OsEntropy(SECRET_BYTES);
  calls["SearchItems"] = {[&s, pagingKey](BackendCall& c) { return SearchItems(s, pagingKey, c); }};
  calls["GetInventoryItems"] = {[&s, pagingKey](BackendCall& c) { return GetInventoryItems(s, pagingKey, c); }};
  calls["PurchaseInventoryItems"] = {[&s](BackendCall& c) { return PurchaseInventoryItems(s, c); }};
  calls["AddInventoryItems"] = {[](BackendCall&) -> Json {
    throw BackendCallError(BackendErrorCode::NotAuthorized, "AddInventoryItems is closed to clients");
  }};
}

}  // namespace platform::backend
