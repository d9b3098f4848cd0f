#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendStore.h"
#include "platform/json/JsonTypes.h"

namespace platform::backend {

struct Account {
  std::string id;
  std::string shortCode;
  std::optional<std::string> displayName;
  std::optional<std::string> language;
};

// The server-side player record; shortId and pairedWith are filled from the account and pairing.
struct PlayerRecord {
  bool hasPlayedTutorial = false;
  std::int64_t staleInAppRating = 0;
  std::string language;
  bool hasObtainedFriendsReward = false;
};

struct Pairing {
  std::string owner;
  std::string guest;
  const std::string& MateOf(const std::string& player) const { return player == owner ? guest : owner; }
};

struct CatalogItem {
  std::string id;
  std::string friendlyId;
  std::string type;
  bool durable = false;
  // [[{ItemId, Amount}, ...], ...]: each entry one price option.
  Json prices = Json::array();
};

struct InventoryStack {
  std::int64_t seq = 0;
  std::string itemId;
  std::int64_t amount = 0;
};

// The records behind every call and cloud function, over the store. No method opens a transaction:
// the caller holds the one transaction of its call. Refusals throw BackendCallError.
class BackendData {
 public:
  BackendData(BackendStore& store, const BackendConfig& config) : store_(store), config_(config) {}

  BackendStore& Store() { return store_; }

  // Stores a session ticket (only its hash is kept) valid until expires, forgetting expired ones.
  void AddTicket(const std::string& ticket, const std::string& id, double expires, double now);
  // The player a ticket names, or none when it is unknown or expired at now.
  std::optional<std::string> PlayerOfTicket(std::string_view ticket, double now);

  std::optional<Account> FindAccount(const std::string& id);
  // Exact, case-sensitive.
  std::optional<Account> FindAccountByShortCode(const std::string& code);
  PlayerRecord GetRecord(const std::string& id);
  void SaveRecord(const std::string& id, const PlayerRecord& record);

  std::optional<Pairing> PairingOf(const std::string& id);
  // Both must be unpaired.
  void StorePairing(const std::string& owner, const std::string& guest, double now);
  // Clears the pairing the player is in, on both sides; false when there was none.
  bool ClearPairing(const std::string& id);

  // Friends of a player, newest friendship first.
  std::vector<std::string> Friends(const std::string& id);
  // Adds b to a's friends; an existing friendship is kept as it was.
  void AddFriend(const std::string& a, const std::string& b, double now);

  // A player-data value, or none when the key was never written.
  std::optional<std::string> PlayerDataValue(const std::string& id, const std::string& key);
  // Stores a value verbatim, keeping the key's version.
  void StoreRawPlayerData(const std::string& id, const std::string& key, const std::string& value, double now);

  // Replaces one title-data key's value.
  void SetTitleData(const std::string& key, const std::string& value);
  void ClearTitleData();
  std::optional<std::string> TitleDataValue(const std::string& key);
  // Every title-data key: text value.
  Json AllTitleData();

  std::optional<CatalogItem> CatalogItemById(const std::string& id);
  std::optional<CatalogItem> CatalogItemByFriendlyId(const std::string& friendlyId);
  // Catalog items after the given seq (0 for the first page), in seed order.
  std::vector<std::pair<std::int64_t, CatalogItem>> CatalogPage(std::int64_t afterSeq, int count);
  // The catalog Id derived from a friendly id; stable across restarts.
  static std::string ItemIdFor(const std::string& friendlyId);

  // 0 when the player holds no stack of the item.
  std::int64_t Balance(const std::string& id, const std::string& itemId);
  bool HasStack(const std::string& id, const std::string& itemId);
  // Adds to (or creates) a stack; CurrencyBalanceLimit when it would pass maxBalance. Returns the new amount.
  std::int64_t Grant(const std::string& id, const std::string& itemId, std::int64_t amount);
  // Takes from a stack; InsufficientFunds when it would go below 0.
  void Debit(const std::string& id, const std::string& itemId, std::int64_t amount);
  std::vector<InventoryStack> InventoryPage(const std::string& id, std::int64_t afterSeq, int count);

  // Sum of a player's grants of one currency since the given time.
  std::int64_t GrantedSince(const std::string& id, const std::string& currencyId, double since);
  void RecordGrant(const std::string& id, const std::string& currencyId, std::int64_t amount, double now);

  // kind is "event" for a written event, "function" for a function run.
  void AddStreamEvent(const std::string& eventId, const std::string& id, const std::string& kind,
                      const std::string& name, const std::string& payload, double now);
  // In write order: {Kind, Name, PayloadJSON, Time}.
  std::vector<Json> StreamEvents(const std::string& id);
  void AddTelemetry(const std::string& eventId, const std::string& id, const std::string& name,
                    const std::string& payload, const std::string& originalTimestamp, double now);
  // In write order: {EventId, Name, PayloadJSON, OriginalTimestamp}.
  std::vector<Json> Telemetry(const std::string& id);
  // One push token per player; a new one replaces it.
  void SetPushToken(const std::string& id, const std::string& token, double now);
  std::optional<std::string> PushToken(const std::string& id);

  // Records a pairing attempt of the player at now; false, recording nothing, when it made
  // maxPairingAttempts already within the last pairingAttemptWindow seconds.
  bool TryPairingAttempt(const std::string& id, double now);

 private:
  BackendStore& store_;
  const BackendConfig& config_;
};

}  // namespace platform::backend
