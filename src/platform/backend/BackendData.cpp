#include "platform/backend/BackendData.h"

#include "platform/backend/BackendError.h"
#include "platform/backend/Hmac.h"

namespace platform::backend {
namespace {

std::optional<Account> ReadAccount(BackendStore::Query& query) {
  if (!query.Next()) return std::nullopt;
  Account account;
  account.id = query.Text(0);
  account.shortCode = query.Text(1);
  if (!query.IsNull(2)) account.displayName = query.Text(2);
  if (!query.IsNull(3)) account.language = query.Text(3);
  return account;
}

std::optional<CatalogItem> ReadItem(BackendStore::Query& query) {
  if (!query.Next()) return std::nullopt;
  CatalogItem item;
  item.id = query.Text(0);
  item.friendlyId = query.Text(1);
  item.type = query.Text(2);
  item.durable = query.Int(3) != 0;
  item.prices = Json::parse(query.Text(4));
  return item;
}

}  // namespace

std::optional<Account> BackendData::FindAccount(const std::string& id) {
  BackendStore::Query query(store_, "SELECT id, short_code, display_name, language FROM accounts WHERE id = ?");
  query.Args(id);
  return ReadAccount(query);
}

std::optional<Account> BackendData::FindAccountByShortCode(const std::string& code) {
  BackendStore::Query query(store_, "SELECT id, short_code, display_name, language FROM accounts WHERE short_code = ?");
  query.Args(code);
  return ReadAccount(query);
}

PlayerRecord BackendData::GetRecord(const std::string& id) {
  BackendStore::Query query(store_,
                            "SELECT has_played_tutorial, stale_in_app_rating, language, has_obtained_friends_reward "
                            "FROM records WHERE account = ?");
  query.Args(id);
  PlayerRecord record;
  if (query.Next()) {
    record.hasPlayedTutorial = query.Int(0) != 0;
    record.staleInAppRating = query.Int(1);
    record.language = query.Text(2);
    record.hasObtainedFriendsReward = query.Int(3) != 0;
  }
  return record;
}

void BackendData::SaveRecord(const std::string& id, const PlayerRecord& record) {
  BackendStore::Query query(store_,
                            "INSERT INTO records (account, has_played_tutorial, stale_in_app_rating, language, "
                            "has_obtained_friends_reward) VALUES (?, ?, ?, ?, ?) ON CONFLICT(account) DO UPDATE SET "
                            "has_played_tutorial = excluded.has_played_tutorial, stale_in_app_rating = "
                            "excluded.stale_in_app_rating, language = excluded.language, has_obtained_friends_reward "
                            "= excluded.has_obtained_friends_reward");
  query.Args(id, record.hasPlayedTutorial, record.staleInAppRating, record.language, record.hasObtainedFriendsReward);
  query.Run();
}

std::optional<Pairing> BackendData::PairingOf(const std::string& id) {
  BackendStore::Query query(store_, "SELECT owner, guest FROM pairings WHERE owner = ?1 OR guest = ?1");
  query.Args(id);
  if (!query.Next()) return std::nullopt;
  return Pairing{query.Text(0), query.Text(1)};
}

void BackendData::StorePairing(const std::string& owner, const std::string& guest, double now) {
  if (PairingOf(owner) || PairingOf(guest))
    throw BackendCallError(BackendErrorCode::InternalServerError, "a player of the new pairing is already paired");
  BackendStore::Query query(store_, "INSERT INTO pairings (owner, guest, created) VALUES (?, ?, ?)");
  query.Args(owner, guest, now);
  query.Run();
}

bool BackendData::ClearPairing(const std::string& id) {
  BackendStore::Query query(store_, "DELETE FROM pairings WHERE owner = ?1 OR guest = ?1");
  query.Args(id);
  query.Run();
  return store_.Changes() > 0;
}

std::vector<std::string> BackendData::Friends(const std::string& id) {
  BackendStore::Query query(store_, "SELECT friend FROM friends WHERE player = ? ORDER BY seq DESC");
  query.Args(id);
  std::vector<std::string> friends;
  while (query.Next()) friends.push_back(query.Text(0));
  return friends;
}

void BackendData::AddFriend(const std::string& a, const std::string& b, double now) {
  BackendStore::Query query(store_,
                            "INSERT INTO friends (player, friend, created) VALUES (?, ?, ?) "
                            "ON CONFLICT(player, friend) DO NOTHING");
  query.Args(a, b, now);
  query.Run();
}

std::optional<std::string> BackendData::PlayerDataValue(const std::string& id, const std::string& key) {
  BackendStore::Query query(store_, "SELECT value FROM player_data WHERE account = ? AND key = ?");
  query.Args(id, key);
  if (!query.Next()) return std::nullopt;
  return query.Text(0);
}

std::optional<CatalogItem> BackendData::CatalogItemById(const std::string& id) {
  BackendStore::Query query(store_, "SELECT id, friendly_id, type, durable, prices FROM catalog WHERE id = ?");
  query.Args(id);
  return ReadItem(query);
}

std::optional<CatalogItem> BackendData::CatalogItemByFriendlyId(const std::string& friendlyId) {
  BackendStore::Query query(store_, "SELECT id, friendly_id, type, durable, prices FROM catalog WHERE friendly_id = ?");
  query.Args(friendlyId);
  return ReadItem(query);
}

std::vector<std::pair<std::int64_t, CatalogItem>> BackendData::CatalogPage(std::int64_t afterSeq, int count) {
  BackendStore::Query query(
      store_, "SELECT id, friendly_id, type, durable, prices, seq FROM catalog WHERE seq > ? ORDER BY seq LIMIT ?");
  query.Args(afterSeq, count);
  std::vector<std::pair<std::int64_t, CatalogItem>> page;
  while (true) {
    auto item = ReadItem(query);
    if (!item) break;
    page.emplace_back(query.Int(5), std::move(*item));
  }
  return page;
}

std::string BackendData::ItemIdFor(const std::string& friendlyId) {
  return ToHex(Sha256("catalog-item:" + friendlyId)).substr(0, 16);
}

std::int64_t BackendData::Balance(const std::string& id, const std::string& itemId) {
  BackendStore::Query query(store_, "SELECT amount FROM inventory WHERE account = ? AND item_id = ?");
  query.Args(id, itemId);
  return query.Next() ? query.Int(0) : 0;
}

bool BackendData::HasStack(const std::string& id, const std::string& itemId) {
  BackendStore::Query query(store_, "SELECT 1 FROM inventory WHERE account = ? AND item_id = ?");
  query.Args(id, itemId);
  return query.Next();
}

std::int64_t BackendData::Grant(const std::string& id, const std::string& itemId, std::int64_t amount) {
  std::int64_t balance = Balance(id, itemId);
  if (amount < 0 || balance > config_.maxBalance - amount)
    throw BackendCallError(BackendErrorCode::CurrencyBalanceLimit,
                           "the balance would pass " + std::to_string(config_.maxBalance));
  BackendStore::Query query(store_,
                            "INSERT INTO inventory (account, item_id, amount) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(account, item_id) DO UPDATE SET amount = amount + ?3");
  query.Args(id, itemId, amount);
  query.Run();
  return balance + amount;
}

void BackendData::Debit(const std::string& id, const std::string& itemId, std::int64_t amount) {
  if (amount == 0) return;
  if (Balance(id, itemId) < amount) throw BackendCallError(BackendErrorCode::InsufficientFunds, "insufficient funds");
  BackendStore::Query query(store_, "UPDATE inventory SET amount = amount - ? WHERE account = ? AND item_id = ?");
  query.Args(amount, id, itemId);
  query.Run();
}

std::vector<InventoryStack> BackendData::InventoryPage(const std::string& id, std::int64_t afterSeq, int count) {
  BackendStore::Query query(
      store_, "SELECT seq, item_id, amount FROM inventory WHERE account = ? AND seq > ? ORDER BY seq LIMIT ?");
  query.Args(id, afterSeq, count);
  std::vector<InventoryStack> page;
  while (query.Next()) page.push_back({query.Int(0), query.Text(1), query.Int(2)});
  return page;
}

std::int64_t BackendData::GrantedSince(const std::string& id, const std::string& currencyId, double since) {
  BackendStore::Query query(
      store_, "SELECT COALESCE(SUM(amount), 0) FROM currency_grants WHERE account = ? AND currency = ? AND time > ?");
  query.Args(id, currencyId, since);
  return query.Next() ? query.Int(0) : 0;
}

void BackendData::RecordGrant(const std::string& id, const std::string& currencyId, std::int64_t amount, double now) {
  BackendStore::Query query(store_,
                            "INSERT INTO currency_grants (account, currency, amount, time) VALUES (?, ?, ?, ?)");
  query.Args(id, currencyId, amount, now);
  query.Run();
}

bool BackendData::TryPairingAttempt(const std::string& id, double now) {
  // Only the attempts inside the window are kept: a player holds at most maxPairingAttempts rows.
  BackendStore::Query forget(store_, "DELETE FROM pairing_attempts WHERE account = ? AND time <= ?");
  forget.Args(id, now - config_.pairingAttemptWindow);
  forget.Run();
  BackendStore::Query count(store_, "SELECT COUNT(*) FROM pairing_attempts WHERE account = ?");
  count.Args(id);
  if (count.Next() && count.Int(0) >= config_.maxPairingAttempts) return false;
  BackendStore::Query record(store_, "INSERT INTO pairing_attempts (account, time) VALUES (?, ?)");
  record.Args(id, now);
  record.Run();
  return true;
}

}  // namespace platform::backend
