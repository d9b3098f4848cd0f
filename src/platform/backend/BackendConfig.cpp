/*
 * Checks the configuration's values in order and stops at the first bad one with an
 * invalid_argument that names the field.
 */
#include "platform/backend/BackendConfig.h"

#include <set>
#include <stdexcept>

namespace platform::backend {
namespace {

void Require(bool condition, const char* what) {
  if (!condition) throw std::invalid_argument(std::string("BackendConfig: ") + what);
}

void CheckCaps(const CurrencyCaps& caps, const char* which) {
  // The day's cap may not be below the cap per call, or one permitted grant could break it. The
  // soft currency defaults, 5000 and 50000, leave room for ten full grants a day.
  Require(caps.maxGrantPerCall >= 1, (std::string(which) + ".maxGrantPerCall must be at least 1").c_str());
  Require(caps.maxGrantPerDay >= caps.maxGrantPerCall,
          (std::string(which) + ".maxGrantPerDay must be at least maxGrantPerCall").c_str());
}

}  // namespace

void BackendConfig::Validate() const {
  // Written as a positive test, so a NaN lifetime is refused too.
  Require(ticketLifetime > 0, "ticketLifetime must be above 0 s");
  Require(requestTimeout > 0, "requestTimeout must be above 0 s");
  Require(codeLength >= 4 && codeLength <= 16, "codeLength must be 4 to 16");
  // With the shortest code, 10 symbols in 4 places still give 10,000 codes; the default 31 symbols
  // in 6 places give about 887 million.
  Require(codeAlphabet.size() >= 10, "codeAlphabet must hold at least 10 symbols");
  // The set drops duplicates, so a repeat shows as a smaller size: AAB gives 2 against 3.
  std::set<char> symbols(codeAlphabet.begin(), codeAlphabet.end());
  Require(symbols.size() == codeAlphabet.size(), "codeAlphabet must not repeat a symbol");
  for (char c : codeAlphabet)
    Require((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'),
            "codeAlphabet must hold upper-case letters and digits only");
  for (const auto& item : startingItems) {
    Require(!item.friendlyId.empty(), "startingItems entries need a friendly id");
    // Zero is allowed, and the default currencies start with it.
    Require(item.amount >= 0, "startingItems amounts must not be negative");
  }
  Require(friendsReward.amount > 0, "friendsReward.amount must be above 0");
  Require(!friendsReward.itemFriendlyId.empty(), "friendsReward.itemFriendlyId must not be empty");
  CheckCaps(softCurrency, "softCurrency");
  CheckCaps(hardCurrency, "hardCurrency");
  Require(maxBalance >= 1, "maxBalance must be at least 1");
  Require(minCustomIdLength >= 1 && minCustomIdLength <= 100, "minCustomIdLength must be 1 to 100");
  Require(maxBodyBytes >= 1024, "maxBodyBytes must be at least 1024");
  // Strictly below, because a value travels inside a body along with its key and the JSON around
  // it.
  Require(maxValueBytes >= 1 && maxValueBytes < maxBodyBytes, "maxValueBytes must be 1 to below maxBodyBytes");
  Require(maxKeysPerWrite >= 1, "maxKeysPerWrite must be at least 1");
  // Otherwise a write of the largest permitted size could never fit a player's limit, even an
  // empty one.
  Require(maxKeysPerPlayer >= maxKeysPerWrite, "maxKeysPerPlayer must be at least maxKeysPerWrite");
  Require(continuationLifetime > 0, "continuationLifetime must be above 0 s");
  Require(maxPairingAttempts >= 1, "maxPairingAttempts must be at least 1");
  Require(pairingAttemptWindow > 0, "pairingAttemptWindow must be above 0 s");
  Require(roomTicketLifetime > 0, "roomTicketLifetime must be above 0 s");
  Require(roomTicketKey.size() >= 16, "roomTicketKey must be at least 16 bytes");
}

}  // namespace platform::backend
