#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::backend {

struct StartingItem {
  std::string friendlyId;
  std::int64_t amount = 1;
};

struct FriendsRewardConfig {
  // Friends needed before the reward can be claimed; above 0.
  int amount = 3;
  // Catalog friendly id of the reward item (a car).
  std::string itemFriendlyId = "Car_08";
  // Picture address shown for an item the catalog lacks; "" for a catalog item.
  std::string imageUrl;
};

struct CurrencyCaps {
  std::int64_t maxGrantPerCall = 5000;
  std::int64_t maxGrantPerDay = 50000;
};

// What the backend server is allowed to do and how much it accepts. Validated once, loudly.
struct BackendConfig {
  // Seconds a session ticket stays valid.
  double ticketLifetime = 24 * 3600;
  // Seconds the client waits for a reply before ending the call with ConnectionError.
  double requestTimeout = 10;
  std::string codeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
  int codeLength = 6;
  std::vector<StartingItem> startingItems = {{"Car_01", 1}, {"Soft Currency", 0}, {"Hard Currency", 0}};
  FriendsRewardConfig friendsReward;
  CurrencyCaps softCurrency{5000, 50000};
  bool allowClientHardCurrencyGrant = false;
  CurrencyCaps hardCurrency{100, 500};
  std::int64_t maxBalance = 1'000'000'000;
  int minCustomIdLength = 1;
  bool requireIphoneIdentity = true;
  std::size_t maxBodyBytes = 256 * 1024;
  std::size_t maxValueBytes = 100'000;
  int maxKeysPerWrite = 10;
  int maxKeysPerPlayer = 100;
  // Seconds a paging token stays valid.
  double continuationLifetime = 600;
  // "RequirePairing" calls a player may make within pairingAttemptWindow seconds, so codes cannot be
  // tried one after another.
  int maxPairingAttempts = 10;
  double pairingAttemptWindow = 60;
  // Seconds a room join ticket stays valid.
  double roomTicketLifetime = 60;
  // Shared with the room server, which checks the join tickets it signs. At least 16 bytes; none is
  // built in, so every host sets its own.
  std::string roomTicketKey;
  // Seed of player ids, short codes and record ids, so a run replays; 0 draws them from OS entropy.
  // Tickets, tokens and keys always come from OS entropy.
  std::uint64_t seed = 0;

  // Throws std::invalid_argument naming the bad field.
  void Validate() const;
};

}  // namespace platform::backend
