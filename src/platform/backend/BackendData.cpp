/*
 * Reads and writes the backend's tables through one BackendStore, from accounts and tickets to
 * inventory, events and push tokens. Values are bound with Args, then the query is stepped with
 * Next or executed with Run. A missing row comes back as nullopt, zero or a default record, while
 * a refused change is thrown as BackendCallError. Grant, Debit, StorePairing and TryPairingAttempt
 * read before they write, so they rely on the caller's transaction to keep the rows unchanged in
 * between. Times come in as now; no method here reads a clock.
 */
#include "platform/backend/BackendData.h"

#include "platform/backend/BackendError.h"
#include "platform/net/Hmac.h"

namespace platform::backend {
namespace {

// Steps the query itself, so callers must not call Next first. Columns are read by position: each
// SELECT passed in has to keep the order id, short_code, display_name, language. A NULL name or
// language leaves that member at its default.
std::optional<Account> ReadAccount(BackendStore::Query& query) {
  if (!query.Next()) return std::nullopt;
  Account account;
  account.id = query.Text(0);
  account.shortCode = query.Text(1);
  if (!query.IsNull(2)) account.displayName = query.Text(2);
  if (!query.IsNull(3)) account.language = query.Text(3);
  return account;
}

// Takes one row per call, which lets CatalogPage call it in a loop. The first five columns must be
// id, friendly_id, type, durable and prices, and prices must hold valid JSON because this parse
// throws on anything else.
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

void BackendData::AddTicket(const std::string& ticket, const std::string& id, double expires, double now) {
  // Clears out expired tickets of all accounts whenever one is added. A ticket whose expiry equals
  // now survives, in line with PlayerOfTicket, which still accepts it.
  BackendStore::Query prune(store_, "DELETE FROM tickets WHERE expires < ?");
  prune.Args(now);
  prune.Run();
  BackendStore::Query insert(store_, "INSERT INTO tickets (ticket_hash, account, expires) VALUES (?, ?, ?)");
  // Only the SHA-256 of the ticket is stored, so the table cannot give a ticket back.
  // PlayerOfTicket must hash in the same way to find the row.
  insert.Args(net::ToHex(net::Sha256(ticket)), id, expires);
  insert.Run();
}

std::optional<std::string> BackendData::PlayerOfTicket(std::string_view ticket, double now) {
  // An empty or overlong ticket is turned away before any hashing or lookup.
  if (ticket.empty() || ticket.size() > 128) return std::nullopt;
  BackendStore::Query query(store_, "SELECT account, expires FROM tickets WHERE ticket_hash = ?");
  query.Args(net::ToHex(net::Sha256(ticket)));
  // Expiry is tested here as well, since rows are pruned only when a ticket is added and an
  // expired one may still be present.
  if (!query.Next() || query.Real(1) < now) return std::nullopt;
  return query.Text(0);
}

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

// A player without a row gets the default record; reading does not create the row.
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

// Replaces every column of the record. To change one field, start from GetRecord, or the other
// fields are overwritten with whatever the passed record holds.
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
  // ?1 is bound once and used twice, so either member of a pairing finds the same row.
  BackendStore::Query query(store_, "SELECT owner, guest FROM pairings WHERE owner = ?1 OR guest = ?1");
  query.Args(id);
  if (!query.Next()) return std::nullopt;
  return Pairing{query.Text(0), query.Text(1)};
}

void BackendData::StorePairing(const std::string& owner, const std::string& guest, double now) {
  // Keeps each player in at most one pairing, on either side, which is what lets PairingOf read a
  // single row. Both ids are checked against both columns: an owner in one row may not become the
  // guest in another.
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
  // Changes reports on the latest statement, so nothing may run between the DELETE and this line.
  // One member's id removes the pairing for both.
  return store_.Changes() > 0;
}

std::vector<std::string> BackendData::Friends(const std::string& id) {
  // Newest first, by order of insertion rather than by the created time.
  BackendStore::Query query(store_, "SELECT friend FROM friends WHERE player = ? ORDER BY seq DESC");
  query.Args(id);
  std::vector<std::string> friends;
  while (query.Next()) friends.push_back(query.Text(0));
  return friends;
}

// Adds b to a's list only; a friendship seen from both sides takes a second call with the ids
// swapped. Adding the same friend again changes nothing, so the first created time and the place
// in the list stay.
void BackendData::AddFriend(const std::string& a, const std::string& b, double now) {
  BackendStore::Query query(store_,
                            "INSERT INTO friends (player, friend, created) VALUES (?, ?, ?) "
                            "ON CONFLICT(player, friend) DO NOTHING");
  query.Args(a, b, now);
  query.Run();
}

// A stored empty text is returned as a value; only a missing key gives nullopt.
std::optional<std::string> BackendData::PlayerDataValue(const std::string& id, const std::string& key) {
  BackendStore::Query query(store_, "SELECT value FROM player_data WHERE account = ? AND key = ?");
  query.Args(id, key);
  if (!query.Next()) return std::nullopt;
  return query.Text(0);
}

void BackendData::StoreRawPlayerData(const std::string& id, const std::string& key, const std::string& value,
                                     double now) {
  // A new key starts at version 0, and an overwrite leaves version alone, so the version does not
  // show that the value changed.
  BackendStore::Query query(
      store_,
      "INSERT INTO player_data (account, key, value, version, updated) VALUES (?1, ?2, ?3, 0, ?4) "
      "ON CONFLICT(account, key) DO UPDATE SET value = ?3, updated = ?4");
  query.Args(id, key, value, now);
  query.Run();
}

void BackendData::SetTitleData(const std::string& key, const std::string& value) {
  BackendStore::Query query(
      store_, "INSERT INTO title_data (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  query.Args(key, value);
  query.Run();
}

void BackendData::ClearTitleData() {
  store_.Execute("DELETE FROM title_data");
}

std::optional<std::string> BackendData::TitleDataValue(const std::string& key) {
  BackendStore::Query query(store_, "SELECT value FROM title_data WHERE key = ?");
  query.Args(key);
  if (!query.Next()) return std::nullopt;
  return query.Text(0);
}

// Values are returned as JSON strings, even where the text is itself JSON; the reader parses them.
Json BackendData::AllTitleData() {
  BackendStore::Query query(store_, "SELECT key, value FROM title_data ORDER BY key");
  Json data = Json::object();
  while (query.Next()) data[query.Text(0)] = query.Text(1);
  return data;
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

// Pages by position in seq instead of by offset, so the caller passes the last seq it received.
// With rows at 1, 2 and 5 and a count of 2, afterSeq 0 gives 1 and 2, and afterSeq 2 gives 5.
std::vector<std::pair<std::int64_t, CatalogItem>> BackendData::CatalogPage(std::int64_t afterSeq, int count) {
  BackendStore::Query query(
      store_, "SELECT id, friendly_id, type, durable, prices, seq FROM catalog WHERE seq > ? ORDER BY seq LIMIT ?");
  query.Args(afterSeq, count);
  std::vector<std::pair<std::int64_t, CatalogItem>> page;
  while (true) {
    auto item = ReadItem(query);
    if (!item) break;
    // seq is column 5, just behind the five that ReadItem takes, and must be read before the next
    // ReadItem moves to another row.
    page.emplace_back(query.Int(5), std::move(*item));
  }
  return page;
}

// The id depends on the friendly id alone, so it comes out the same in every run and database. It
// is the first 16 hex digits, or 64 bits, of the hash. Changing the prefix or the length changes
// all ids and cuts inventory rows off from their items.
std::string BackendData::ItemIdFor(const std::string& friendlyId) {
  return net::ToHex(net::Sha256("catalog-item:" + friendlyId)).substr(0, 16);
}

// No stack and an empty stack both read as 0; HasStack tells them apart.
std::int64_t BackendData::Balance(const std::string& id, const std::string& itemId) {
  BackendStore::Query query(store_, "SELECT amount FROM inventory WHERE account = ? AND item_id = ?");
  query.Args(id, itemId);
  return query.Next() ? query.Int(0) : 0;
}

// A stack whose amount is 0 counts as present.
bool BackendData::HasStack(const std::string& id, const std::string& itemId) {
  BackendStore::Query query(store_, "SELECT 1 FROM inventory WHERE account = ? AND item_id = ?");
  query.Args(id, itemId);
  return query.Next();
}

std::int64_t BackendData::Grant(const std::string& id, const std::string& itemId, std::int64_t amount) {
  std::int64_t balance = Balance(id, itemId);
  // The limit is compared by subtraction, so balance + amount is not computed until it is known to
  // fit, and testing for a negative amount first keeps the subtraction from overflowing. With a
  // maximum of 1,000,000,000 and a balance of 999,999,990, a grant of 10 passes and one of 11 is
  // refused.
  if (amount < 0 || balance > config_.maxBalance - amount)
    throw BackendCallError(BackendErrorCode::CurrencyBalanceLimit,
                           "the balance would pass " + std::to_string(config_.maxBalance));
  // A grant of 0 still inserts a row, which gives the player an empty stack.
  BackendStore::Query query(store_,
                            "INSERT INTO inventory (account, item_id, amount) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(account, item_id) DO UPDATE SET amount = amount + ?3");
  query.Args(id, itemId, amount);
  query.Run();
  return balance + amount;
}

void BackendData::Debit(const std::string& id, const std::string& itemId, std::int64_t amount) {
  // Nothing to pay succeeds even when the player has no such stack.
  if (amount == 0) return;
  // A missing stack reads as 0 and is refused for a positive amount, so the UPDATE finds its row.
  // Spending everything leaves the row at 0, and HasStack stays true.
  if (Balance(id, itemId) < amount) throw BackendCallError(BackendErrorCode::InsufficientFunds, "insufficient funds");
  BackendStore::Query query(store_, "UPDATE inventory SET amount = amount - ? WHERE account = ? AND item_id = ?");
  query.Args(amount, id, itemId);
  query.Run();
}

// Pages by seq as CatalogPage does, within one account; stacks at 0 are included.
std::vector<InventoryStack> BackendData::InventoryPage(const std::string& id, std::int64_t afterSeq, int count) {
  BackendStore::Query query(
      store_, "SELECT seq, item_id, amount FROM inventory WHERE account = ? AND seq > ? ORDER BY seq LIMIT ?");
  query.Args(id, afterSeq, count);
  std::vector<InventoryStack> page;
  while (query.Next()) page.push_back({query.Int(0), query.Text(1), query.Int(2)});
  return page;
}

std::int64_t BackendData::GrantedSince(const std::string& id, const std::string& currencyId, double since) {
  // SUM over no rows is NULL, which COALESCE turns into 0. The bound is strict: a grant made
  // exactly at since is not counted.
  BackendStore::Query query(
      store_, "SELECT COALESCE(SUM(amount), 0) FROM currency_grants WHERE account = ? AND currency = ? AND time > ?");
  query.Args(id, currencyId, since);
  return query.Next() ? query.Int(0) : 0;
}

// Grant does not write this log, so a grant that should count in GrantedSince needs this call as
// well.
void BackendData::RecordGrant(const std::string& id, const std::string& currencyId, std::int64_t amount, double now) {
  BackendStore::Query query(store_,
                            "INSERT INTO currency_grants (account, currency, amount, time) VALUES (?, ?, ?, ?)");
  query.Args(id, currencyId, amount, now);
  query.Run();
}

void BackendData::AddStreamEvent(const std::string& eventId, const std::string& id, const std::string& kind,
                                 const std::string& name, const std::string& payload, double now) {
  BackendStore::Query query(
      store_, "INSERT INTO event_stream (event_id, account, kind, name, payload, time) VALUES (?, ?, ?, ?, ?, ?)");
  query.Args(eventId, id, kind, name, payload, now);
  query.Run();
}

std::vector<Json> BackendData::StreamEvents(const std::string& id) {
  // Sorted by seq, the order of arrival, so events with equal times keep their order.
  BackendStore::Query query(store_,
                            "SELECT kind, name, payload, time FROM event_stream WHERE account = ? ORDER BY seq");
  query.Args(id);
  std::vector<Json> events;
  while (query.Next())
    events.push_back(Json{
        {"Kind", query.Text(0)}, {"Name", query.Text(1)}, {"PayloadJSON", query.Text(2)}, {"Time", query.Real(3)}});
  return events;
}

void BackendData::AddTelemetry(const std::string& eventId, const std::string& id, const std::string& name,
                               const std::string& payload, const std::string& originalTimestamp, double now) {
  BackendStore::Query query(store_,
                            "INSERT INTO telemetry (event_id, account, namespace, name, payload, original_timestamp, "
                            "received) VALUES (?, ?, ?, ?, ?, ?, ?)");
  // The client's own timestamp is stored as the text it sent, next to the server's time of
  // receipt, and Telemetry returns only the client's.
  query.Args(eventId, id, "custom", name, payload, originalTimestamp, now);
  query.Run();
}

std::vector<Json> BackendData::Telemetry(const std::string& id) {
  BackendStore::Query query(
      store_, "SELECT event_id, name, payload, original_timestamp FROM telemetry WHERE account = ? ORDER BY seq");
  query.Args(id);
  std::vector<Json> events;
  while (query.Next())
    events.push_back(Json{{"EventId", query.Text(0)},
                          {"Name", query.Text(1)},
                          {"PayloadJSON", query.Text(2)},
                          {"OriginalTimestamp", query.Text(3)}});
  return events;
}

// An account has one token: a new one replaces the old.
void BackendData::SetPushToken(const std::string& id, const std::string& token, double now) {
  BackendStore::Query query(store_,
                            "INSERT INTO push_tokens (account, token, updated) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(account) DO UPDATE SET token = ?2, updated = ?3");
  query.Args(id, token, now);
  query.Run();
}

std::optional<std::string> BackendData::PushToken(const std::string& id) {
  BackendStore::Query query(store_, "SELECT token FROM push_tokens WHERE account = ?");
  query.Args(id);
  if (!query.Next()) return std::nullopt;
  return query.Text(0);
}

// Counts attempts over a sliding window and records this one only if it is allowed, so refused
// tries do not lengthen the wait. With 10 attempts per 60 s, tries at seconds 0 to 9 use up the
// limit and one at 30 is refused; at 60 the try from second 0 is forgotten and a new one passes.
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
