/*
 * Builds the backend from its config and options, then answers calls by name. Handle takes the
 * lock and passes the call to Run, which checks size, name, ticket and body in that order, runs
 * the handler from calls_ inside a transaction and wraps the result in an envelope. Refusals and
 * faults travel as exceptions inside Run and leave it as error replies, so Handle logs them from
 * the reply alone.
 */
#include "platform/backend/BackendServer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/backend/AccountCalls.h"
#include "platform/backend/BackendSeedFiles.h"
#include "platform/backend/EconomyCalls.h"
#include "platform/backend/FunctionCalls.h"
#include "platform/backend/PlayerDataCalls.h"
#include "platform/backend/ProfileCalls.h"
#include "platform/backend/RoomPassCalls.h"
#include "platform/backend/TelemetryCalls.h"

namespace platform::backend {

namespace {

// Objects and lists inside one another in a request body; no call needs more than a few.
constexpr int MAX_BODY_DEPTH = 64;

// A status outside the list, 500 included, reads as InternalServerError, so a new status from
// HttpStatus needs its own case here.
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
  // Starts as an object so that an error without details still sends {} and not null.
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

// Runs in the constructor's initializer list, ahead of store_, so a missing clock is refused
// before any database file is opened or created.
BackendServerOptions Checked(BackendServerOptions options) {
  if (!options.clock) throw std::invalid_argument("BackendServerOptions: clock is required");
  return options;
}

}  // namespace

// Stored text that is not UTF-8 (test controls can store any) is replaced, never thrown on.
std::string BackendReply::Text() const {
  return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Members are initialized in the order the class declares them, not the order written here. The
// config is validated before it is moved, and services_ must stay declared after everything it is
// built from.
BackendServer::BackendServer(BackendConfig config, BackendServerOptions options)
    : config_((config.Validate(), std::move(config))),
      options_(Checked(std::move(options))),
      store_(std::make_unique<BackendStore>(options_.databasePath)),
      data_(std::make_unique<BackendData>(*store_, config_)),
      ids_(config_.seed),
      services_{*data_, config_, options_, log_, ids_, controls_} {
  AccountCalls::Register(calls_, services_);
  ProfileCalls::Register(calls_, services_);
  PlayerDataCalls::Register(calls_, services_);
  EconomyCalls::Register(calls_, services_);
  FunctionCalls::Register(calls_, services_, functions_);
  TelemetryCalls::Register(calls_, services_);
  RoomPassCalls::Register(calls_, services_);
  // Without replace, a database that already holds title data or a catalog keeps them; edited seed
  // files reach it through ReloadSeedData.
  BackendSeedFiles::Load(*data_, options_.titleDataFile, options_.catalogFile, false);
  // The configured items must exist once there is a catalog, or every new account would be refused.
  if (data_->CatalogPage(0, 1).empty()) {
    log_.Warning("BackendServer : the catalog is empty; starting items and the friends reward cannot be granted");
  } else {
    for (const auto& item : config_.startingItems)
      if (!data_->CatalogItemByFriendlyId(item.friendlyId))
        throw std::invalid_argument("BackendConfig: starting item '" + item.friendlyId + "' is not in the catalog");
    // The reward item may be missing from the catalog only when the reward has an imageUrl.
    if (!data_->CatalogItemByFriendlyId(config_.friendsReward.itemFriendlyId) && config_.friendsReward.imageUrl.empty())
      throw std::invalid_argument("BackendConfig: friends reward item '" + config_.friendsReward.itemFriendlyId +
                                  "' is not in the catalog");
  }
}

// Members are destroyed in reverse order, so data_ goes before the store it was built on.
BackendServer::~BackendServer() = default;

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
  // Run fills playerId as soon as the ticket is accepted, so the call log can name the player even
  // when the call is refused later.
  BackendReply reply = Run(call, body, ticket, playerId);
  if (reply.status != 200) {
    log_.Info("BackendServer : " + std::string(call) + " refused: " + reply.envelope.value("error", "") + ": " +
              reply.envelope.value("errorMessage", ""));
  }
  if (controls_.CallLogEnabled()) controls_.LogCall({std::string(call), playerId, std::string(body), reply.Text()});
  return reply;
}

BackendReply BackendServer::Run(std::string_view call, std::string_view body, std::string_view ticket,
                                std::string& playerId) {
  try {
    if (body.size() > config_.maxBodyBytes)
      throw BackendCallError(BackendErrorCode::RequestTooLarge,
                             "the body is over " + std::to_string(config_.maxBodyBytes) + " bytes");
    auto entry = calls_.find(call);
    if (entry == calls_.end())
      throw BackendCallError(BackendErrorCode::UnknownCall, "no call named '" + std::string(call.substr(0, 64)) + "'");
    const double now = options_.clock();
    // The ticket is checked before the body is parsed, so a caller without a session costs no
    // parsing.
    if (entry->second.needsTicket) {
      auto player = data_->PlayerOfTicket(ticket, now);
      if (!player)
        throw BackendCallError(BackendErrorCode::NotAuthenticated, "missing, unknown or expired session ticket");
      playerId = *player;
    }
    // The JSON library copies and compares values recursively: a deeper body could overflow the stack.
    int depth = 0;
    // Returning false from the callback drops only the value that is too deep, and parsing goes
    // on. depth remembers that the limit was passed; without the check below, the call would run
    // with part of its body silently gone.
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
    BackendCall context{request, playerId, now};
    // A refusal thrown here comes before the transaction begins, so there is nothing to roll back.
    controls_.RefuseIfInjected(call, request, -1);
    BackendStore::Transaction transaction(*store_);
    // If the handler throws, the transaction is destroyed uncommitted and rolls back before a
    // catch block below runs.
    Json data = entry->second.handler(context);
    transaction.Commit();
    // A call that needs no ticket starts with no player; the handler may have set one in the
    // context, and the call log then gets it.
    if (playerId.empty()) playerId = context.playerId;
    BackendReply reply;
    reply.envelope = Json{{"code", 200}, {"status", "OK"}, {"data", std::move(data)}};
    return reply;
  } catch (const BackendCallError& error) {
    return ErrorReply(error);
  } catch (const std::exception& error) {
    // The exception's own text goes to the log only; the caller gets a fixed message that reveals
    // nothing of the cause.
    log_.Error("BackendServer : " + std::string(call.substr(0, 64)) + " failed: " + error.what());
    return ErrorReply(
        BackendCallError(BackendErrorCode::InternalServerError, "the server could not complete the call"));
  }
}

void BackendServer::ReloadSeedData() {
  std::lock_guard lock(mutex_);
  // Unlike in Run, an exception passes on to the caller, and the rolled back transaction leaves
  // the former seed data in place.
  BackendSeedFiles::Load(*data_, options_.titleDataFile, options_.catalogFile, true);
  log_.Info("BackendServer : title data and catalog reloaded");
}

}  // namespace platform::backend
