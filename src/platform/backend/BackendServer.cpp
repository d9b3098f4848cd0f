#include "platform/backend/BackendServer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/backend/Hmac.h"
#include "platform/backend/RoomJoinTicket.h"
#include "platform/backend/UnicodeText.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Utf8.h"
#include "platform/social/AndroidGamesService.h"
#include "platform/social/IphoneGamesService.h"

namespace platform::backend {

namespace {

constexpr const char* ENTITY_TYPE = "title_player_account";
// Session tickets, entity tokens and the paging key: 256 bits from OS entropy, so no answer
// tells anything of another.
constexpr std::size_t SECRET_BYTES = 32;
// Objects and lists inside one another in a request body; no call needs more than a few.
constexpr int MAX_BODY_DEPTH = 64;

const char* StatusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 413: return "PayloadTooLarge";
    case 429: return "TooManyRequests";
    default: return "InternalServerError";
  }
}

BackendReply ErrorReply(const BackendCallError& error) {
  BackendReply reply;
  reply.status = HttpStatus(error.Code());
  Json details = Json::object();
  for (const auto& [member, texts] : error.Details()) details[member] = texts;
  reply.envelope = Json{{"code", reply.status},
                        {"status", StatusText(reply.status)},
                        {"error", CodeName(error.Code())},
                        {"errorCode", ErrorNumber(error.Code())},
                        {"errorMessage", error.Message()},
                        {"errorDetails", details}};
  return reply;
}

bool AllOf(std::string_view text, const std::function<bool(char)>& allowed) {
  return std::all_of(text.begin(), text.end(), allowed);
}
bool IsAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Member readers: each names the member in its refusal.
const Json* Member(const Json& body, const char* name) {
  auto found = body.find(name);
  if (found == body.end() || found->is_null()) return nullptr;
  return &*found;
}

std::string Text(const Json& body, const char* name, std::size_t minLength, std::size_t maxLength,
                 bool required = true) {
  const Json* member = Member(body, name);
  if (!member) {
    if (required) throw BackendCallError::Invalid(name, "is required");
    return {};
  }
  if (!member->is_string()) throw BackendCallError::Invalid(name, "must be a string");
  const auto& text = member->get_ref<const std::string&>();
  std::u32string codePoints;
  if (!DecodeUtf8(text, codePoints)) throw BackendCallError::Invalid(name, "must be UTF-8 text");
  if (codePoints.size() < minLength || codePoints.size() > maxLength)
    throw BackendCallError::Invalid(
        name, "must be " + std::to_string(minLength) + " to " + std::to_string(maxLength) + " characters");
  return text;
}

bool Flag(const Json& body, const char* name, bool fallback) {
  const Json* member = Member(body, name);
  if (!member) return fallback;
  if (!member->is_boolean()) throw BackendCallError::Invalid(name, "must be a boolean");
  return member->get<bool>();
}

std::int64_t Whole(const Json& body, const char* name, std::int64_t min, std::int64_t max, std::int64_t fallback,
                   bool required = false) {
  const Json* member = Member(body, name);
  if (!member) {
    if (required) throw BackendCallError::Invalid(name, "is required");
    return fallback;
  }
  std::int64_t value = 0;
  if (member->is_number_integer()) {
    value = member->get<std::int64_t>();
  } else if (member->is_number_unsigned()) {
    throw BackendCallError::Invalid(name, "must be " + std::to_string(min) + " to " + std::to_string(max));
  } else if (member->is_number_float() && std::floor(member->get<double>()) == member->get<double>() &&
             std::abs(member->get<double>()) < 9e15) {
    value = static_cast<std::int64_t>(member->get<double>());
  } else {
    throw BackendCallError::Invalid(name, "must be a whole number");
  }
  if (value < min || value > max)
    throw BackendCallError::Invalid(name, "must be " + std::to_string(min) + " to " + std::to_string(max));
  return value;
}

std::string ItemIdOf(const Json& body, const char* name) {
  const Json* item = Member(body, name);
  if (!item || !item->is_object()) throw BackendCallError::Invalid(name, "must be an object with an Id");
  return Text(*item, "Id", 1, 64);
}

void CheckCollection(const Json& body) {
  std::string collection = Text(body, "CollectionId", 0, 64, false);
  if (!collection.empty() && collection != "default")
    throw BackendCallError::Invalid("CollectionId", "only the default collection exists");
}

bool IsVersionText(std::string_view text) {
  if (text.empty() || text.size() > 32) return false;
  bool digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && digit) {
      digit = false;
    } else {
      return false;
    }
  }
  return digit;
}

std::string IsoTime(double unixSeconds) {
  return DateTime::FromUnixSeconds(unixSeconds).ToIso8601();
}

}  // namespace

struct BackendServer::CallContext {
  const Json& body;
  std::string playerId;
  double now;
  int page = -1;
};

// Stored text that is not UTF-8 (test controls can store any) is replaced, never thrown on.
std::string BackendReply::Text() const {
  return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

BackendServer::BackendServer(BackendConfig config, BackendServerOptions options)
    : config_((config.Validate(), std::move(config))), options_(std::move(options)) {
  if (!options_.clock) throw std::invalid_argument("BackendServerOptions: clock is required");
  if (config_.seed != 0) seeded_.emplace(config_.seed);
  store_ = std::make_unique<BackendStore>(options_.databasePath);
  data_ = std::make_unique<BackendData>(*store_, config_);
  pagingKey_ = OsEntropy(SECRET_BYTES);
  RegisterCalls();
  LoadSeedFiles(false);
  // The configured items must exist once there is a catalog, or every new account would be refused.
  if (data_->CatalogPage(0, 1).empty()) {
    log_.Warning("BackendServer : the catalog is empty; starting items and the friends reward cannot be granted");
  } else {
    for (const auto& item : config_.startingItems)
      if (!data_->CatalogItemByFriendlyId(item.friendlyId))
        throw std::invalid_argument("BackendConfig: starting item '" + item.friendlyId + "' is not in the catalog");
    if (!data_->CatalogItemByFriendlyId(config_.friendsReward.itemFriendlyId) && config_.friendsReward.imageUrl.empty())
      throw std::invalid_argument("BackendConfig: friends reward item '" + config_.friendsReward.itemFriendlyId +
                                  "' is not in the catalog");
  }
}

BackendServer::~BackendServer() = default;

std::uint64_t BackendServer::NextWord() {
  return seeded_ ? seeded_->NextULong() : OsEntropySeed();
}

std::string BackendServer::RandomHex(int bytes) {
  std::string raw;
  while (static_cast<int>(raw.size()) < bytes) {
    std::uint64_t word = NextWord();
    for (int i = 0; i < 8 && static_cast<int>(raw.size()) < bytes; ++i) raw += static_cast<char>(word >> (8 * i));
  }
  return ToHex(raw);
}

std::string BackendServer::NewPlayerId() {
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::string id = RandomHex(8);
    std::transform(id.begin(), id.end(), id.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    if (!data_->FindAccount(id)) return id;
  }
  throw BackendCallError(BackendErrorCode::InternalServerError, "could not draw a unique player id");
}

std::string BackendServer::NewShortCode() {
  const std::uint64_t symbols = config_.codeAlphabet.size();
  // Words at or above the last whole multiple of the alphabet's size would favour its first symbols.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % symbols;
  std::string code;
  while (static_cast<int>(code.size()) < config_.codeLength) {
    std::uint64_t word = NextWord();
    if (word < limit) code += config_.codeAlphabet[word % symbols];
  }
  return code;
}

void BackendServer::RegisterFunction(const std::string& name, CloudFunction function) {
  std::lock_guard lock(mutex_);
  if (name.empty() || !function)
    throw std::invalid_argument("BackendServer::RegisterFunction : empty name or function");
  functions_[name] = std::move(function);
}

bool BackendServer::HasFunction(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return functions_.contains(name);
}

BackendReply BackendServer::Handle(std::string_view call, std::string_view body, std::string_view ticket) {
  std::lock_guard lock(mutex_);
  std::string playerId;
  BackendReply reply = Run(call, body, ticket, playerId);
  if (reply.status != 200) {
    log_.Info("BackendServer : " + std::string(call) + " refused: " + reply.envelope.value("error", "") + ": " +
              reply.envelope.value("errorMessage", ""));
  }
  if (callLogEnabled_) callLog_.push_back({std::string(call), playerId, std::string(body), reply.Text()});
  return reply;
}

BackendReply BackendServer::Run(std::string_view call, std::string_view body, std::string_view ticket,
                                std::string& playerId) {
  try {
    if (body.size() > config_.maxBodyBytes)
      throw BackendCallError(BackendErrorCode::RequestTooLarge,
                             "the body is over " + std::to_string(config_.maxBodyBytes) + " bytes");
    auto entry = calls_.find(std::string(call));
    if (entry == calls_.end())
      throw BackendCallError(BackendErrorCode::UnknownCall, "no call named '" + std::string(call.substr(0, 64)) + "'");
    const double now = options_.clock();
    if (entry->second.needsTicket) {
      auto player = PlayerOfTicket(ticket, now);
      if (!player)
        throw BackendCallError(BackendErrorCode::NotAuthenticated, "missing, unknown or expired session ticket");
      playerId = *player;
    }
    // The JSON library copies and compares values recursively: a deeper body could overflow the stack.
    int depth = 0;
    Json request = Json::parse(
        body.empty() ? std::string_view("{}") : body,
        [&depth](int level, Json::parse_event_t, Json&) {
          depth = std::max(depth, level);
          return level <= MAX_BODY_DEPTH;
        },
        false);
    if (depth > MAX_BODY_DEPTH)
      throw BackendCallError::Invalid("body", "must nest at most " + std::to_string(MAX_BODY_DEPTH) + " levels deep");
    if (request.is_discarded()) throw BackendCallError::Invalid("body", "is not valid JSON");
    if (!request.is_object()) throw BackendCallError::Invalid("body", "must be a JSON object");
    CallContext context{request, playerId, now};
    if (auto failure = MatchFailure(call, request, -1)) throw BackendCallError(failure->code, failure->message);
    BackendStore::Transaction transaction(*store_);
    Json data = entry->second.handler(context);
    transaction.Commit();
    if (playerId.empty()) playerId = context.playerId;
    BackendReply reply;
    reply.envelope = Json{{"code", 200}, {"status", "OK"}, {"data", std::move(data)}};
    return reply;
  } catch (const BackendCallError& error) {
    return ErrorReply(error);
  } catch (const std::exception& error) {
    log_.Error("BackendServer : " + std::string(call.substr(0, 64)) + " failed: " + error.what());
    return ErrorReply(
        BackendCallError(BackendErrorCode::InternalServerError, "the server could not complete the call"));
  }
}

std::optional<InjectedFailure> BackendServer::MatchFailure(std::string_view call, const Json& body, int page) {
  for (auto it = failures_.begin(); it != failures_.end(); ++it) {
    if (it->call != call) continue;
    if (!it->functionName.empty() && body.value("FunctionName", Json()) != it->functionName) continue;
    if (!it->dataKey.empty()) {
      bool named = false;
      if (auto keys = body.find("Keys"); keys != body.end() && keys->is_array())
        for (const auto& key : *keys) named = named || key == it->dataKey;
      if (auto data = body.find("Data"); data != body.end() && data->is_object())
        named = named || data->contains(it->dataKey);
      if (!named) continue;
    }
    if (it->page != page) continue;
    InjectedFailure matched = *it;
    if (it->times > 0 && --it->times == 0) failures_.erase(it);
    return matched;
  }
  return std::nullopt;
}

std::optional<std::string> BackendServer::PlayerOfTicket(std::string_view ticket, double now) {
  if (ticket.empty() || ticket.size() > 128) return std::nullopt;
  BackendStore::Query query(*store_, "SELECT account, expires FROM tickets WHERE ticket_hash = ?");
  query.Args(ToHex(Sha256(ticket)));
  if (!query.Next() || query.Real(1) < now) return std::nullopt;
  return query.Text(0);
}

std::string BackendServer::CreateAccount(const std::string& kind, const std::string& externalId, double now) {
  std::string id = NewPlayerId();
  for (int attempt = 0;; ++attempt) {
    if (attempt == 10)
      throw BackendCallError(BackendErrorCode::InternalServerError, "could not draw a unique short code");
    try {
      BackendStore::Query query(*store_, "INSERT INTO accounts (id, short_code, created) VALUES (?, ?, ?)");
      query.Args(id, NewShortCode(), now);
      query.Run();
      break;
    } catch (const StoreError& error) {
      if (!BackendStore::IsConstraintError(error)) throw;
    }
  }
  BackendStore::Query login(*store_, "INSERT INTO logins (kind, external_id, account) VALUES (?, ?, ?)");
  login.Args(kind, externalId, id);
  login.Run();
  data_->SaveRecord(id, PlayerRecord{});
  for (const auto& item : config_.startingItems) {
    auto found = data_->CatalogItemByFriendlyId(item.friendlyId);
    if (!found) throw BackendCallError(BackendErrorCode::InternalServerError, "starting item missing from the catalog");
    data_->Grant(id, found->id, item.amount);
  }
  return id;
}

Json BackendServer::Login(CallContext& context, const std::string& kind, const std::string& externalId, bool create) {
  std::string playerId;
  bool created = false;
  {
    BackendStore::Query query(*store_, "SELECT account FROM logins WHERE kind = ? AND external_id = ?");
    query.Args(kind, externalId);
    if (query.Next()) playerId = query.Text(0);
  }
  if (playerId.empty()) {
    if (!create) throw BackendCallError(BackendErrorCode::AccountNotFound, "no account is linked to this identity");
    playerId = CreateAccount(kind, externalId, context.now);
    created = true;
  }
  {
    BackendStore::Query prune(*store_, "DELETE FROM tickets WHERE expires < ?");
    prune.Args(context.now);
    prune.Run();
  }
  std::string ticket = ToHex(OsEntropy(SECRET_BYTES));
  BackendStore::Query insert(*store_, "INSERT INTO tickets (ticket_hash, account, expires) VALUES (?, ?, ?)");
  insert.Args(ToHex(Sha256(ticket)), playerId, context.now + config_.ticketLifetime);
  insert.Run();
  context.playerId = playerId;
  log_.Info("BackendServer : " + kind + " login of " + playerId + (created ? " (new account)" : "") + ", ticket " +
            Shorten(ticket));
  return Json{{"PlayFabId", playerId},
              {"SessionTicket", ticket},
              {"NewlyCreated", created},
              {"EntityToken",
               {{"Entity", {{"Id", playerId}, {"Type", ENTITY_TYPE}}},
                {"EntityToken", ToHex(OsEntropy(SECRET_BYTES))},
                {"TokenExpiration", IsoTime(context.now + config_.ticketLifetime)}}}};
}

namespace {

void CheckEntity(const Json& body, const std::string& playerId, bool required) {
  const Json* entity = Member(body, "Entity");
  if (!entity) {
    if (required) throw BackendCallError::Invalid("Entity", "is required");
    return;
  }
  if (!entity->is_object()) throw BackendCallError::Invalid("Entity", "must be an object {Id, Type}");
  std::string id = Text(*entity, "Id", 1, 64);
  std::string type = Text(*entity, "Type", 0, 64, false);
  if (id != playerId || (!type.empty() && type != ENTITY_TYPE))
    throw BackendCallError(BackendErrorCode::EntityMismatch, "the entity is not the signed-in player's");
}

void CheckOwnId(const Json& body, const std::string& playerId) {
  std::string named = Text(body, "PlayFabId", 0, 64, false);
  if (!named.empty() && named != playerId)
    throw BackendCallError(BackendErrorCode::NotAuthorized, "another player's data and profile are closed");
}

}  // namespace

void BackendServer::RegisterCalls() {
  calls_["LoginWithCustomID"] = {
      [this](CallContext& c) {
        std::string id = Text(c.body, "CustomId", 1, 100);
        if (static_cast<int>(id.size()) < config_.minCustomIdLength)
          throw BackendCallError::Invalid(
              "CustomId", "must be at least " + std::to_string(config_.minCustomIdLength) + " characters");
        return Login(c, "custom", id, Flag(c.body, "CreateAccount", false));
      },
      false};
  calls_["LoginWithGooglePlayGamesServices"] = {[this](CallContext& c) {
                                                  std::string code = Text(c.body, "ServerAuthCode", 1, 4096);
                                                  bool create = Flag(c.body, "CreateAccount", false);
                                                  std::optional<std::string> account;
                                                  if (options_.androidGames)
                                                    account = options_.androidGames->RedeemServerAuthCode(code, c.now);
                                                  if (!account)
                                                    throw BackendCallError(
                                                        BackendErrorCode::InvalidPlatformCredential,
                                                        "the server auth code is unknown, expired or already used");
                                                  return Login(c, "android-games", *account, create);
                                                },
                                                false};
  calls_["LoginWithGameCenter"] = {[this](CallContext& c) {
                                     std::string playerId = Text(c.body, "PlayerId", 1, 128);
                                     bool create = Flag(c.body, "CreateAccount", false);
                                     if (config_.requireIphoneIdentity) {
                                       std::string token = Text(c.body, "IdentityToken", 0, 2048, false);
                                       std::string reason = "no iPhone games service";
                                       if (token.empty()) reason = "the identity token is missing";
                                       if (token.empty() || !options_.iphoneGames ||
                                           !options_.iphoneGames->VerifyIdentityToken(token, playerId, c.now, reason))
                                         throw BackendCallError(BackendErrorCode::InvalidPlatformCredential, reason);
                                     }
                                     return Login(c, "iphone-games", playerId, create);
                                   },
                                   false};
  calls_["SetProfileLanguage"] = {[this](CallContext& c) { return CallSetProfileLanguage(c); }};
  calls_["GetPlayerProfile"] = {[this](CallContext& c) { return CallGetPlayerProfile(c); }};
  calls_["UpdateUserTitleDisplayName"] = {[this](CallContext& c) { return CallUpdateUserTitleDisplayName(c); }};
  calls_["GetUserData"] = {[this](CallContext& c) { return CallGetUserData(c); }};
  calls_["UpdateUserData"] = {[this](CallContext& c) { return CallUpdateUserData(c); }};
  calls_["GetTitleData"] = {[this](CallContext& c) { return CallGetTitleData(c); }};
  calls_["SearchItems"] = {[this](CallContext& c) { return CallSearchItems(c); }};
  calls_["GetInventoryItems"] = {[this](CallContext& c) { return CallGetInventoryItems(c); }};
  calls_["PurchaseInventoryItems"] = {[this](CallContext& c) { return CallPurchaseInventoryItems(c); }};
  calls_["AddInventoryItems"] = {[](CallContext&) -> Json {
    throw BackendCallError(BackendErrorCode::NotAuthorized, "AddInventoryItems is closed to clients");
  }};
  calls_["ExecuteFunction"] = {[this](CallContext& c) { return CallExecuteFunction(c); }};
  calls_["WriteTelemetryEvents"] = {[this](CallContext& c) { return WriteEvents(c, false); }};
  calls_["WriteEvents"] = {[this](CallContext& c) { return WriteEvents(c, true); }};
  calls_["AndroidDevicePushNotificationRegistration"] = {[this](CallContext& c) { return CallPushRegistration(c); }};
  calls_["GetRoomJoinTicket"] = {[this](CallContext& c) { return CallGetRoomJoinTicket(c); }};
  // Asked by room servers, which hold no session: the proof made with the shared key stands for one.
  calls_["CheckRoomJoinTicket"] = {[this](CallContext& c) { return CallCheckRoomJoinTicket(c); }, false};
}

Json BackendServer::CallSetProfileLanguage(CallContext& c) {
  CheckEntity(c.body, c.playerId, true);
  std::string language = Text(c.body, "Language", 1, 16);
  if (!AllOf(language, [](char ch) { return IsAlnum(ch) || ch == '-'; }))
    throw BackendCallError::Invalid("Language", "letters, digits and '-' only");
  BackendStore::Query query(*store_,
                            "UPDATE accounts SET language = ?, language_version = language_version + 1 WHERE id = ? "
                            "RETURNING language_version");
  query.Args(language, c.playerId);
  std::int64_t version = query.Next() ? query.Int(0) : 0;
  query.Run();
  return Json{{"OperationResult", "Updated"}, {"VersionNumber", version}};
}

Json BackendServer::CallGetPlayerProfile(CallContext& c) {
  CheckOwnId(c.body, c.playerId);
  auto account = data_->FindAccount(c.playerId);
  Json profile{{"PlayerId", c.playerId}};
  if (account && account->displayName) profile["DisplayName"] = *account->displayName;
  return Json{{"PlayerProfile", profile}};
}

Json BackendServer::CallUpdateUserTitleDisplayName(CallContext& c) {
  std::string name = Text(c.body, "DisplayName", 1, 25);
  std::u32string codePoints;
  DecodeUtf8(name, codePoints);
  // Other players see the name: nothing in it may hide, reorder or fake the text around it.
  if (std::any_of(codePoints.begin(), codePoints.end(), IsControlOrFormat))
    throw BackendCallError::Invalid("DisplayName", "must not hold control or format characters");
  if (std::all_of(codePoints.begin(), codePoints.end(), IsWhiteSpace))
    throw BackendCallError::Invalid("DisplayName", "must not be blank");
  BackendStore::Query query(*store_, "UPDATE accounts SET display_name = ? WHERE id = ?");
  query.Args(name, c.playerId);
  query.Run();
  return Json{{"DisplayName", name}};
}

Json BackendServer::CallGetUserData(CallContext& c) {
  CheckOwnId(c.body, c.playerId);
  std::vector<std::string> keys;
  bool all = true;
  if (const Json* list = Member(c.body, "Keys")) {
    if (!list->is_array() || list->size() > static_cast<std::size_t>(config_.maxKeysPerPlayer))
      throw BackendCallError::Invalid(
          "Keys", "must be a list of at most " + std::to_string(config_.maxKeysPerPlayer) + " keys");
    for (const auto& key : *list) {
      if (!key.is_string() || key.get_ref<const std::string&>().size() > 64)
        throw BackendCallError::Invalid("Keys", "each key must be a string of at most 64 characters");
      keys.push_back(key.get<std::string>());
    }
    all = false;
  }
  if (auto failure = MatchFailure("GetUserData#key", Json{{"Keys", keys}}, -1))
    throw BackendCallError(failure->code, failure->message);
  Json data = Json::object();
  auto add = [&](BackendStore::Query& query) {
    while (query.Next())
      data[query.Text(0)] =
          Json{{"Value", query.Text(1)}, {"LastUpdated", IsoTime(query.Real(2))}, {"Permission", "Private"}};
  };
  if (all) {
    BackendStore::Query query(*store_, "SELECT key, value, updated FROM player_data WHERE account = ? ORDER BY key");
    query.Args(c.playerId);
    add(query);
  } else {
    for (const auto& key : keys) {
      BackendStore::Query query(*store_, "SELECT key, value, updated FROM player_data WHERE account = ? AND key = ?");
      query.Args(c.playerId, key);
      add(query);
    }
  }
  BackendStore::Query version(*store_, "SELECT data_version FROM accounts WHERE id = ?");
  version.Args(c.playerId);
  return Json{{"PlayFabId", c.playerId}, {"DataVersion", version.Next() ? version.Int(0) : 0}, {"Data", data}};
}

Json BackendServer::CallUpdateUserData(CallContext& c) {
  const Json* data = Member(c.body, "Data");
  if (!data || !data->is_object()) throw BackendCallError::Invalid("Data", "must be an object of key: text");
  if (data->empty()) throw BackendCallError::Invalid("Data", "must hold at least one key");
  if (data->size() > static_cast<std::size_t>(config_.maxKeysPerWrite))
    throw BackendCallError::Invalid("Data", "at most " + std::to_string(config_.maxKeysPerWrite) + " keys per write");
  for (const auto& [key, value] : data->items()) {
    if (key.empty() || key.size() > 64 ||
        !AllOf(key, [](char ch) { return IsAlnum(ch) || ch == '_' || ch == '-' || ch == '.'; }))
      throw BackendCallError::Invalid("Data", "keys are 1 to 64 letters, digits, '_', '-' or '.'");
    if (!value.is_string()) throw BackendCallError::Invalid("Data." + key, "must be text");
    const auto& text = value.get_ref<const std::string&>();
    std::u32string codePoints;
    if (!DecodeUtf8(text, codePoints)) throw BackendCallError::Invalid("Data." + key, "must be UTF-8 text");
    if (text.size() > config_.maxValueBytes)
      throw BackendCallError::Invalid("Data." + key, "at most " + std::to_string(config_.maxValueBytes) + " bytes");
    if (key == "ClientVersionNumber" && !IsVersionText(text))
      throw BackendCallError::Invalid("Data.ClientVersionNumber",
                                      "must be dotted decimal numbers, at most 32 characters");
  }
  Json keys = Json::array();
  for (const auto& [key, value] : data->items()) keys.push_back(key);
  if (auto failure = MatchFailure("UpdateUserData#key", Json{{"Keys", keys}}, -1))
    throw BackendCallError(failure->code, failure->message);
  BackendStore::Query bump(*store_,
                           "UPDATE accounts SET data_version = data_version + 1 WHERE id = ? RETURNING data_version");
  bump.Args(c.playerId);
  std::int64_t version = bump.Next() ? bump.Int(0) : 0;
  bump.Run();
  for (const auto& [key, value] : data->items()) {
    BackendStore::Query query(
        *store_,
        "INSERT INTO player_data (account, key, value, version, updated) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(account, key) DO UPDATE SET value = ?3, version = ?4, updated = ?5");
    query.Args(c.playerId, key, value.get<std::string>(), version, c.now);
    query.Run();
  }
  BackendStore::Query count(*store_, "SELECT COUNT(*) FROM player_data WHERE account = ?");
  count.Args(c.playerId);
  if (count.Next() && count.Int(0) > config_.maxKeysPerPlayer)
    throw BackendCallError::Invalid("Data",
                                    "a player holds at most " + std::to_string(config_.maxKeysPerPlayer) + " keys");
  return Json{{"DataVersion", version}};
}

Json BackendServer::CallGetTitleData(CallContext& c) {
  Json data = Json::object();
  const Json* list = Member(c.body, "Keys");
  if (list && (!list->is_array() || list->size() > 100))
    throw BackendCallError::Invalid("Keys", "must be a list of at most 100 keys");
  if (list && !list->empty()) {
    for (const auto& key : *list) {
      if (!key.is_string() || key.get_ref<const std::string&>().size() > 64)
        throw BackendCallError::Invalid("Keys", "each key must be a string of at most 64 characters");
      BackendStore::Query query(*store_, "SELECT value FROM title_data WHERE key = ?");
      query.Args(key.get<std::string>());
      if (query.Next()) data[key.get<std::string>()] = query.Text(0);
    }
  } else {
    BackendStore::Query query(*store_, "SELECT key, value FROM title_data ORDER BY key");
    while (query.Next()) data[query.Text(0)] = query.Text(1);
  }
  return Json{{"Data", data}};
}

std::string BackendServer::PageToken(const std::string& call, const std::string& playerId, PagePosition position,
                                     double now) {
  std::string payload = call + "|" + playerId + "|" + std::to_string(position.lastSeq) + "|" +
                        std::to_string(position.page) + "|" +
                        std::to_string(static_cast<long long>(now + config_.continuationLifetime));
  return ToHex(payload) + "." + ToHex(HmacSha256(pagingKey_, payload));
}

BackendServer::PagePosition BackendServer::ReadPageToken(const std::string& call, const std::string& playerId,
                                                         const std::string& token, double now) {
  if (token.empty()) return {};
  auto refuse = [] {
    return BackendCallError(BackendErrorCode::InvalidContinuationToken,
                            "the continuation token was not issued for this player and call, or has expired");
  };
  auto dot = token.find('.');
  std::string payload;
  if (dot == std::string::npos || !FromHex(token.substr(0, dot), payload) ||
      !ConstantTimeEquals(token.substr(dot + 1), ToHex(HmacSha256(pagingKey_, payload))))
    throw refuse();
  std::vector<std::string> parts;
  std::stringstream stream(payload);
  for (std::string part; std::getline(stream, part, '|');) parts.push_back(part);
  if (parts.size() != 5 || parts[0] != call || parts[1] != playerId) throw refuse();
  if (std::stod(parts[4]) < now) throw refuse();
  return {std::stoll(parts[2]), std::stoi(parts[3])};
}

Json BackendServer::ItemJson(const CatalogItem& item) const {
  Json prices = Json::array();
  for (const auto& option : item.prices) prices.push_back(Json{{"Amounts", option}});
  return Json{{"Id", item.id},
              {"Type", item.type},
              {"AlternateIds", Json::array({Json{{"Type", "FriendlyId"}, {"Value", item.friendlyId}}})},
              {"PriceOptions", Json{{"Prices", prices}}}};
}

namespace {

struct PageRequest {
  int count = 10;
  std::string token;
};

PageRequest ReadPageRequest(const Json& body) {
  PageRequest request;
  request.count = static_cast<int>(Whole(body, "Count", 1, 50, 10));
  if (!Text(body, "Filter", 0, 1024, false).empty())
    throw BackendCallError::Invalid("Filter", "filters are not supported; leave it empty");
  request.token = Text(body, "ContinuationToken", 0, 1024, false);
  return request;
}

}  // namespace

Json BackendServer::CallSearchItems(CallContext& c) {
  PageRequest request = ReadPageRequest(c.body);
  PagePosition after = ReadPageToken("SearchItems", c.playerId, request.token, c.now);
  if (auto failure = MatchFailure("SearchItems#page", Json::object(), after.page + 1))
    throw BackendCallError(failure->code, failure->message);
  auto page = data_->CatalogPage(after.lastSeq, request.count + 1);
  Json items = Json::array();
  for (std::size_t i = 0; i < page.size() && i < static_cast<std::size_t>(request.count); ++i)
    items.push_back(ItemJson(page[i].second));
  Json reply{{"Items", items}};
  if (page.size() > static_cast<std::size_t>(request.count))
    reply["ContinuationToken"] = PageToken(
        "SearchItems", c.playerId, {page[static_cast<std::size_t>(request.count) - 1].first, after.page + 1}, c.now);
  return reply;
}

Json BackendServer::CallGetInventoryItems(CallContext& c) {
  PageRequest request = ReadPageRequest(c.body);
  CheckCollection(c.body);
  PagePosition after = ReadPageToken("GetInventoryItems", c.playerId, request.token, c.now);
  if (auto failure = MatchFailure("GetInventoryItems#page", Json::object(), after.page + 1))
    throw BackendCallError(failure->code, failure->message);
  auto page = data_->InventoryPage(c.playerId, after.lastSeq, request.count + 1);
  Json items = Json::array();
  for (std::size_t i = 0; i < page.size() && i < static_cast<std::size_t>(request.count); ++i) {
    auto item = data_->CatalogItemById(page[i].itemId);
    items.push_back(Json{{"Id", page[i].itemId},
                         {"StackId", "default"},
                         {"Amount", page[i].amount},
                         {"Type", item ? item->type : "catalogItem"}});
  }
  Json reply{{"Items", items}};
  if (page.size() > static_cast<std::size_t>(request.count))
    reply["ContinuationToken"] =
        PageToken("GetInventoryItems", c.playerId,
                  {page[static_cast<std::size_t>(request.count) - 1].seq, after.page + 1}, c.now);
  return reply;
}

Json BackendServer::CallPurchaseInventoryItems(CallContext& c) {
  CheckCollection(c.body);
  std::string itemId = ItemIdOf(c.body, "Item");
  const Json* offered = Member(c.body, "PriceAmounts");
  if (!offered || !offered->is_array() || offered->size() > 8)
    throw BackendCallError::Invalid("PriceAmounts", "must be a list of {ItemId, Amount}");
  std::map<std::string, std::int64_t> offer;
  for (const auto& amount : *offered) {
    if (!amount.is_object()) throw BackendCallError::Invalid("PriceAmounts", "each entry must be {ItemId, Amount}");
    std::string currency = Text(amount, "ItemId", 1, 64);
    if (offer.contains(currency)) throw BackendCallError::Invalid("PriceAmounts", "a currency is named twice");
    offer[currency] = Whole(amount, "Amount", 0, config_.maxBalance, 0, true);
  }
  auto item = data_->CatalogItemById(itemId);
  if (!item) throw BackendCallError(BackendErrorCode::ItemNotFound, "no catalog item '" + itemId + "'");
  if (item->prices.empty())
    throw BackendCallError(BackendErrorCode::NotForSale, "'" + item->friendlyId + "' is not for sale");
  bool matches = false;
  for (const auto& option : item->prices) {
    std::map<std::string, std::int64_t> price;
    for (const auto& amount : option) price[amount["ItemId"].get<std::string>()] = amount["Amount"].get<std::int64_t>();
    matches = matches || price == offer;
  }
  if (!matches)
    throw BackendCallError(BackendErrorCode::InvalidPriceAmounts, "the price amounts match none of the item's prices");
  std::int64_t units = Whole(c.body, "Amount", 1, 100, 1);
  if (item->durable) {
    if (units != 1) throw BackendCallError::Invalid("Amount", "a durable item is bought one at a time");
    if (data_->Balance(c.playerId, item->id) > 0)
      throw BackendCallError(BackendErrorCode::ItemAlreadyOwned, "'" + item->friendlyId + "' is already owned");
  }
  for (const auto& [currency, perUnit] : offer)
    if (data_->Balance(c.playerId, currency) < perUnit * units)
      throw BackendCallError(BackendErrorCode::InsufficientFunds, "the balance does not cover the price");
  for (const auto& [currency, perUnit] : offer) data_->Debit(c.playerId, currency, perUnit * units);
  data_->Grant(c.playerId, item->id, units);
  std::string transactionId = RandomHex(16);
  Json prices = Json::object();
  for (const auto& [currency, perUnit] : offer) prices[currency] = perUnit;
  BackendStore::Query record(
      *store_, "INSERT INTO transactions (id, account, item_id, amount, prices, time) VALUES (?, ?, ?, ?, ?, ?)");
  record.Args(transactionId, c.playerId, item->id, units, prices.dump(), c.now);
  record.Run();
  return Json{{"TransactionIds", Json::array({transactionId})}};
}

Json BackendServer::CallExecuteFunction(CallContext& c) {
  CheckEntity(c.body, c.playerId, true);
  std::string name = Text(c.body, "FunctionName", 1, 128);
  bool stream = Flag(c.body, "GeneratePlayStreamEvent", false);
  std::optional<Json> parameter;
  if (const Json* given = Member(c.body, "FunctionParameter")) {
    if (!given->is_object()) throw BackendCallError::Invalid("FunctionParameter", "must be an object");
    parameter = *given;
  }
  auto function = functions_.find(name);
  if (function == functions_.end())
    throw BackendCallError(BackendErrorCode::FunctionNotFound, "no function '" + name + "'");
  const double started = options_.clock();
  Json reply{{"FunctionName", name}};
  if (auto error = functionErrors_.find(name); error != functionErrors_.end()) {
    reply["Error"] = Json{{"Error", error->second.first}, {"Message", error->second.second}, {"StackTrace", ""}};
  } else if (!functionsWithoutResult_.contains(name)) {
    FunctionContext context(*data_, config_, c.playerId, std::move(parameter), c.now);
    store_->Execute("SAVEPOINT function");
    try {
      std::optional<Json> result = function->second(context);
      store_->Execute("RELEASE function");
      if (result) reply["FunctionResult"] = std::move(*result);
    } catch (const BackendCallError&) {
      store_->Execute("ROLLBACK TO function");
      store_->Execute("RELEASE function");
      throw;
    } catch (const std::exception& fault) {
      store_->Execute("ROLLBACK TO function");
      store_->Execute("RELEASE function");
      log_.Error("BackendServer : function " + name + " faulted: " + fault.what());
      reply["Error"] = Json{{"Error", "FunctionExecutionError"}, {"Message", fault.what()}, {"StackTrace", ""}};
    }
  }
  reply["FunctionResultTooLarge"] = false;
  reply["ExecutionTimeMilliseconds"] = static_cast<std::int64_t>(std::max(0.0, (options_.clock() - started) * 1000));
  if (stream) {
    BackendStore::Query event(
        *store_, "INSERT INTO event_stream (event_id, account, kind, name, payload, time) VALUES (?, ?, ?, ?, ?, ?)");
    event.Args(RandomHex(16), c.playerId, "function", name, "{}", c.now);
    event.Run();
  }
  return reply;
}

Json BackendServer::WriteEvents(CallContext& c, bool eventStream) {
  const Json* events = Member(c.body, "Events");
  if (!events || !events->is_array() || events->empty() || events->size() > 200)
    throw BackendCallError::Invalid("Events", "must be a list of 1 to 200 events");
  for (const auto& event : *events) {
    if (!event.is_object()) throw BackendCallError::Invalid("Events", "each event must be an object");
    CheckEntity(event, c.playerId, true);
  }
  Json ids = Json::array();
  for (const auto& event : *events) {
    if (Text(event, "EventNamespace", 1, 64) != "custom")
      throw BackendCallError::Invalid("EventNamespace", "must be \"custom\"");
    std::string name = Text(event, "Name", 1, 64);
    if (!AllOf(name, [](char ch) { return IsAlnum(ch) || ch == '_'; }))
      throw BackendCallError::Invalid("Name", "letters, digits and '_' only");
    std::string payload = Text(event, "PayloadJSON", 0, 8192, false);
    if (payload.empty()) payload = "{}";
    Json parsed = Json::parse(payload, nullptr, false);
    if (payload.size() > 8192 || parsed.is_discarded() || !parsed.is_object())
      throw BackendCallError::Invalid("PayloadJSON", "must be a JSON object of at most 8 KiB");
    std::string stamp = Text(event, "OriginalTimestamp", 1, 64);
    if (!DateTime::ParseIso8601(stamp))
      throw BackendCallError::Invalid("OriginalTimestamp", "must be an ISO 8601 time");
    std::string id = RandomHex(16);
    if (eventStream) {
      BackendStore::Query query(
          *store_, "INSERT INTO event_stream (event_id, account, kind, name, payload, time) VALUES (?, ?, ?, ?, ?, ?)");
      query.Args(id, c.playerId, "event", name, payload, c.now);
      query.Run();
    } else {
      BackendStore::Query query(
          *store_,
          "INSERT INTO telemetry (event_id, account, namespace, name, payload, original_timestamp, "
          "received) VALUES (?, ?, ?, ?, ?, ?, ?)");
      query.Args(id, c.playerId, "custom", name, payload, stamp, c.now);
      query.Run();
    }
    ids.push_back(id);
  }
  return Json{{"AssignedEventIds", ids}};
}

Json BackendServer::CallPushRegistration(CallContext& c) {
  std::string token = Text(c.body, "DeviceToken", 1, 4096);
  bool confirm = Flag(c.body, "SendPushNotificationConfirmation", false);
  std::string message = Text(c.body, "ConfirmationMessage", 0, 256, false);
  BackendStore::Query query(*store_,
                            "INSERT INTO push_tokens (account, token, updated) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(account) DO UPDATE SET token = ?2, updated = ?3");
  query.Args(c.playerId, token, c.now);
  query.Run();
  log_.Info("BackendServer : push token " + Shorten(token) + " registered for " + c.playerId);
  if (confirm && options_.pushSender) options_.pushSender(token, message);
  return Json::object();
}

std::vector<std::string> BackendServer::RoomPlayers(const std::string& roomName) {
  std::vector<std::string> players;
  auto owner = data_->FindAccountByShortCode(roomName.substr(0, roomName.find('#')));
  if (!owner) return players;
  players.push_back(owner->id);
  if (auto pairing = data_->PairingOf(owner->id)) players.push_back(pairing->MateOf(owner->id));
  return players;
}

Json BackendServer::CallGetRoomJoinTicket(CallContext& c) {
  std::string room = Text(c.body, "RoomName", 1, 64);
  const std::vector<std::string> players = RoomPlayers(room);
  if (std::ranges::find(players, c.playerId) == players.end())
    throw BackendCallError(BackendErrorCode::RoomAccessDenied, "the room belongs to neither you nor your mate");
  double expires = c.now + config_.roomTicketLifetime;
  return Json{{"Ticket", RoomJoinTicket::Sign(config_.roomTicketKey, room, c.playerId, expires)},
              {"Expires", IsoTime(expires)}};
}

// The pairing may have changed since the pass was signed: a divorced mate's pass no longer admits.
Json BackendServer::CallCheckRoomJoinTicket(CallContext& c) {
  std::string room = Text(c.body, "RoomName", 1, 64);
  std::string ticket = Text(c.body, "Ticket", 1, 1024);
  std::string proof = Text(c.body, "Proof", 1, 64);
  if (!ConstantTimeEquals(proof, RoomJoinTicket::CheckProof(config_.roomTicketKey, room, ticket)))
    throw BackendCallError(BackendErrorCode::NotAuthorized, "the check is not signed with the room-ticket key");
  std::string reason;
  std::string player;
  if (!RoomJoinTicket::Verify(config_.roomTicketKey, room, ticket, c.now, reason, &player))
    throw BackendCallError(BackendErrorCode::RoomAccessDenied, reason);
  std::vector<std::string> players = RoomPlayers(room);
  if (std::ranges::find(players, player) == players.end())
    throw BackendCallError(BackendErrorCode::RoomAccessDenied,
                           "the pass's player is no longer the room's owner or mate");
  return Json{{"PlayerId", player}, {"Players", players}};
}

void BackendServer::LoadSeedFiles(bool replace) {
  auto read = [](const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("BackendServer : cannot read '" + path + "'");
    std::stringstream text;
    text << file.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
      throw std::runtime_error("BackendServer : '" + path + "' is not a JSON object");
    return json;
  };
  BackendStore::Transaction transaction(*store_);
  if (!options_.titleDataFile.empty()) {
    BackendStore::Query count(*store_, "SELECT COUNT(*) FROM title_data");
    bool empty = count.Next() && count.Int(0) == 0;
    if (empty || replace) {
      Json titleData = read(options_.titleDataFile);
      store_->Execute("DELETE FROM title_data");
      for (const auto& [key, value] : titleData.items()) {
        BackendStore::Query insert(*store_, "INSERT INTO title_data (key, value) VALUES (?, ?)");
        insert.Args(key, value.is_string() ? value.get<std::string>() : value.dump());
        insert.Run();
      }
    }
  }
  if (!options_.catalogFile.empty()) {
    BackendStore::Query count(*store_, "SELECT COUNT(*) FROM catalog");
    bool empty = count.Next() && count.Int(0) == 0;
    if (empty || replace) {
      Json catalog = read(options_.catalogFile);
      if (!catalog.contains("items") || !catalog["items"].is_array())
        throw std::runtime_error("BackendServer : the catalog file needs an \"items\" list");
      std::int64_t seq = 0;
      for (const auto& entry : catalog["items"]) {
        ++seq;
        std::string friendlyId = entry.value("friendlyId", "");
        if (friendlyId.empty()) throw std::runtime_error("BackendServer : a catalog item lacks its friendlyId");
        Json prices = Json::array();
        for (const auto& option : entry.value("prices", Json::array())) {
          Json amounts = Json::array();
          for (const auto& [currency, amount] : option.items()) {
            if (!amount.is_number_integer() || amount.get<std::int64_t>() < 0)
              throw std::runtime_error("BackendServer : price of '" + friendlyId + "' must be a whole amount");
            amounts.push_back(Json{{"ItemId", BackendData::ItemIdFor(currency)}, {"Amount", amount}});
          }
          prices.push_back(amounts);
        }
        BackendStore::Query upsert(
            *store_,
            "INSERT INTO catalog (seq, id, friendly_id, type, durable, prices) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
            "ON CONFLICT(id) DO UPDATE SET seq = ?1, type = ?4, durable = ?5, prices = ?6");
        upsert.Args(seq, BackendData::ItemIdFor(friendlyId), friendlyId, entry.value("type", "catalogItem"),
                    entry.value("durable", false), prices.dump());
        upsert.Run();
      }
    }
  }
  transaction.Commit();
}

void BackendServer::ReloadSeedData() {
  std::lock_guard lock(mutex_);
  LoadSeedFiles(true);
  log_.Info("BackendServer : title data and catalog reloaded");
}

void BackendServer::InjectFailure(InjectedFailure failure) {
  std::lock_guard lock(mutex_);
  // Per-key and per-page rules are checked where the key or page is known.
  if (!failure.dataKey.empty()) failure.call += "#key";
  if (failure.page >= 0) failure.call += "#page";
  failures_.push_back(std::move(failure));
}

void BackendServer::ClearInjectedFailures() {
  std::lock_guard lock(mutex_);
  failures_.clear();
}

void BackendServer::AnswerFunctionWithError(const std::string& functionName, const std::string& error,
                                            const std::string& message) {
  std::lock_guard lock(mutex_);
  functionErrors_[functionName] = {error, message};
}

void BackendServer::AnswerFunctionWithoutResult(const std::string& functionName) {
  std::lock_guard lock(mutex_);
  functionsWithoutResult_[functionName] = true;
}

void BackendServer::ClearFunctionAnswers() {
  std::lock_guard lock(mutex_);
  functionErrors_.clear();
  functionsWithoutResult_.clear();
}

void BackendServer::SetTitleData(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  BackendStore::Query query(
      *store_, "INSERT INTO title_data (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  query.Args(key, value);
  query.Run();
}

void BackendServer::StoreRawPlayerData(const std::string& playerId, const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  BackendStore::Query query(
      *store_,
      "INSERT INTO player_data (account, key, value, version, updated) VALUES (?1, ?2, ?3, 0, ?4) "
      "ON CONFLICT(account, key) DO UPDATE SET value = ?3, updated = ?4");
  query.Args(playerId, key, value, options_.clock());
  query.Run();
}

void BackendServer::SetCallLogEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  callLogEnabled_ = enabled;
}

std::vector<CallLogEntry> BackendServer::CallLog() const {
  std::lock_guard lock(mutex_);
  return callLog_;
}

std::optional<Account> BackendServer::InspectAccount(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  return data_->FindAccount(playerId);
}

std::optional<Account> BackendServer::InspectAccountByShortCode(const std::string& code) {
  std::lock_guard lock(mutex_);
  return data_->FindAccountByShortCode(code);
}

PlayerRecord BackendServer::InspectRecord(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  return data_->GetRecord(playerId);
}

std::optional<Pairing> BackendServer::InspectPairing(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  return data_->PairingOf(playerId);
}

std::vector<std::string> BackendServer::InspectFriends(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  return data_->Friends(playerId);
}

std::optional<std::string> BackendServer::InspectPlayerData(const std::string& playerId, const std::string& key) {
  std::lock_guard lock(mutex_);
  return data_->PlayerDataValue(playerId, key);
}

std::int64_t BackendServer::InspectBalance(const std::string& playerId, const std::string& friendlyId) {
  std::lock_guard lock(mutex_);
  return data_->Balance(playerId, BackendData::ItemIdFor(friendlyId));
}

bool BackendServer::InspectHasStack(const std::string& playerId, const std::string& friendlyId) {
  std::lock_guard lock(mutex_);
  return data_->HasStack(playerId, BackendData::ItemIdFor(friendlyId));
}

std::vector<Json> BackendServer::InspectTelemetry(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  BackendStore::Query query(
      *store_, "SELECT event_id, name, payload, original_timestamp FROM telemetry WHERE account = ? ORDER BY seq");
  query.Args(playerId);
  std::vector<Json> events;
  while (query.Next())
    events.push_back(Json{{"EventId", query.Text(0)},
                          {"Name", query.Text(1)},
                          {"PayloadJSON", query.Text(2)},
                          {"OriginalTimestamp", query.Text(3)}});
  return events;
}

std::vector<Json> BackendServer::InspectEventStream(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  BackendStore::Query query(*store_,
                            "SELECT kind, name, payload, time FROM event_stream WHERE account = ? ORDER BY seq");
  query.Args(playerId);
  std::vector<Json> events;
  while (query.Next())
    events.push_back(Json{
        {"Kind", query.Text(0)}, {"Name", query.Text(1)}, {"PayloadJSON", query.Text(2)}, {"Time", query.Real(3)}});
  return events;
}

std::optional<std::string> BackendServer::InspectPushToken(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  BackendStore::Query query(*store_, "SELECT token FROM push_tokens WHERE account = ?");
  query.Args(playerId);
  if (!query.Next()) return std::nullopt;
  return query.Text(0);
}

void BackendServer::WithStore(const std::function<void(BackendStore&)>& action) {
  std::lock_guard lock(mutex_);
  action(*store_);
}

}  // namespace platform::backend
