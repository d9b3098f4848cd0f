#include "platform/backend/AccountCalls.h"

#include <algorithm>
#include <cctype>

#include "platform/backend/BackendData.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendIds.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/RequestFields.h"
#include "platform/engine/DateTime.h"
#include "platform/net/Hmac.h"
#include "platform/social/AndroidGamesService.h"
#include "platform/social/IphoneGamesService.h"

namespace platform::backend {
namespace {

std::string NewPlayerId(BackendServices& s) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::string id = s.ids.RandomHex(8);
    std::transform(id.begin(), id.end(), id.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    if (!s.data.FindAccount(id)) return id;
  }
  throw BackendCallError(BackendErrorCode::InternalServerError, "could not draw a unique player id");
}

std::string NewShortCode(BackendServices& s) {
  const std::uint64_t symbols = s.config.codeAlphabet.size();
  // Words at or above the last whole multiple of the alphabet's size would favour its first symbols.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % symbols;
  std::string code;
  while (static_cast<int>(code.size()) < s.config.codeLength) {
    std::uint64_t word = s.ids.NextWord();
    if (word < limit) code += s.config.codeAlphabet[word % symbols];
  }
  return code;
}

std::string CreateAccount(BackendServices& s, const std::string& kind, const std::string& externalId, double now) {
  BackendStore& store = s.data.Store();
  std::string id = NewPlayerId(s);
  for (int attempt = 0;; ++attempt) {
    if (attempt == 10)
      throw BackendCallError(BackendErrorCode::InternalServerError, "could not draw a unique short code");
    try {
      BackendStore::Query query(store, "INSERT INTO accounts (id, short_code, created) VALUES (?, ?, ?)");
      query.Args(id, NewShortCode(s), now);
      query.Run();
      break;
    } catch (const StoreError& error) {
      if (!BackendStore::IsConstraintError(error)) throw;
    }
  }
  BackendStore::Query login(store, "INSERT INTO logins (kind, external_id, account) VALUES (?, ?, ?)");
  login.Args(kind, externalId, id);
  login.Run();
  s.data.SaveRecord(id, PlayerRecord{});
  for (const auto& item : s.config.startingItems) {
    auto found = s.data.CatalogItemByFriendlyId(item.friendlyId);
    if (!found) throw BackendCallError(BackendErrorCode::InternalServerError, "starting item missing from the catalog");
    s.data.Grant(id, found->id, item.amount);
  }
  return id;
}

Json Login(BackendServices& s, BackendCall& call, const std::string& kind, const std::string& externalId, bool create) {
  std::string playerId;
  bool created = false;
  {
    BackendStore::Query query(s.data.Store(), "SELECT account FROM logins WHERE kind = ? AND external_id = ?");
    query.Args(kind, externalId);
    if (query.Next()) playerId = query.Text(0);
  }
  if (playerId.empty()) {
    if (!create) throw BackendCallError(BackendErrorCode::AccountNotFound, "no account is linked to this identity");
    playerId = CreateAccount(s, kind, externalId, call.now);
    created = true;
  }
  std::string ticket = net::ToHex(net::OsEntropy(SECRET_BYTES));
  s.data.AddTicket(ticket, playerId, call.now + s.config.ticketLifetime, call.now);
  call.playerId = playerId;
  s.log.Info("BackendServer : " + kind + " login of " + playerId + (created ? " (new account)" : "") + ", ticket " +
             net::Shorten(ticket));
  return Json{{"PlayFabId", playerId},
              {"SessionTicket", ticket},
              {"NewlyCreated", created},
              {"EntityToken",
               {{"Entity", {{"Id", playerId}, {"Type", BackendCall::ENTITY_TYPE}}},
                {"EntityToken", net::ToHex(net::OsEntropy(SECRET_BYTES))},
                {"TokenExpiration", DateTime::FromUnixSeconds(call.now + s.config.ticketLifetime).ToIso8601()}}}};
}

}  // namespace

void AccountCalls::Register(BackendCallTable& calls, BackendServices& s) {
  calls["LoginWithCustomID"] = {
      [&s](BackendCall& c) {
        std::string id = RequestFields::Text(c.body, "CustomId", 1, 100);
        if (static_cast<int>(id.size()) < s.config.minCustomIdLength)
          throw BackendCallError::Invalid(
              "CustomId", "must be at least " + std::to_string(s.config.minCustomIdLength) + " characters");
        return Login(s, c, "custom", id, RequestFields::Flag(c.body, "CreateAccount", false));
      },
      false};
  calls["LoginWithGooglePlayGamesServices"] = {
      [&s](BackendCall& c) {
        std::string code = RequestFields::Text(c.body, "ServerAuthCode", 1, 4096);
        bool create = RequestFields::Flag(c.body, "CreateAccount", false);
        std::optional<std::string> account;
        if (s.options.androidGames) account = s.options.androidGames->RedeemServerAuthCode(code, c.now);
        if (!account)
          throw BackendCallError(BackendErrorCode::InvalidPlatformCredential,
                                 "the server auth code is unknown, expired or already used");
        return Login(s, c, "android-games", *account, create);
      },
      false};
  calls["LoginWithGameCenter"] = {[&s](BackendCall& c) {
                                    std::string playerId = RequestFields::Text(c.body, "PlayerId", 1, 128);
                                    bool create = RequestFields::Flag(c.body, "CreateAccount", false);
                                    if (s.config.requireIphoneIdentity) {
                                      std::string token = RequestFields::Text(c.body, "IdentityToken", 0, 2048, false);
                                      std::string reason = "no iPhone games service";
                                      if (token.empty()) reason = "the identity token is missing";
                                      if (token.empty() || !s.options.iphoneGames ||
                                          !s.options.iphoneGames->VerifyIdentityToken(token, playerId, c.now, reason))
                                        throw BackendCallError(BackendErrorCode::InvalidPlatformCredential, reason);
                                    }
                                    return Login(s, c, "iphone-games", playerId, create);
                                  },
                                  false};
}

}  // namespace platform::backend
