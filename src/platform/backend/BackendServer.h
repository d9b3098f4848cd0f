#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendCallTable.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendData.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendIds.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/BackendTestControls.h"
#include "platform/engine/Logger.h"
#include "platform/json/JsonTypes.h"

namespace platform::social {
class AndroidGamesService;
class IphoneGamesService;
}  // namespace platform::social

namespace platform::backend {

struct BackendServerOptions {
  // A file path, or empty / ":memory:" for a database in memory.
  std::string databasePath;
  // Unix seconds now; hosts pass the wall clock, the harness its virtual clock. Required.
  std::function<double()> clock;
  // Loaded into the store when the server starts on an empty database; empty skips the file.
  std::string titleDataFile;
  std::string catalogFile;
  // Platform account systems the logins verify against; a login naming an absent one is refused.
  social::AndroidGamesService* androidGames = nullptr;
  social::IphoneGamesService* iphoneGames = nullptr;
  // Delivers a push confirmation to a device token.
  std::function<void(const std::string& token, const std::string& message)> pushSender;
};

// A reply as it travels: an HTTP-like status and the envelope
// {"code", "status", "data"} or {"code", "status", "error", "errorCode", "errorMessage", "errorDetails"}.
struct BackendReply {
  int status = 200;
  Json envelope;
  std::string Text() const;
};

// What a cloud function sees: who calls (from the ticket), its parameter, the store and the config.
class FunctionContext {
 public:
  FunctionContext(BackendData& data, const BackendConfig& config, std::string callerId, std::optional<Json> parameter,
                  double now)
      : data_(data), config_(config), callerId_(std::move(callerId)), parameter_(std::move(parameter)), now_(now) {}

  const std::string& CallerId() const { return callerId_; }
  // Absent when the call carried no FunctionParameter; always an object otherwise.
  const std::optional<Json>& Parameter() const { return parameter_; }
  double Now() const { return now_; }
  const BackendConfig& Config() const { return config_; }
  BackendData& Data() { return data_; }

 private:
  BackendData& data_;
  const BackendConfig& config_;
  std::string callerId_;
  std::optional<Json> parameter_;
  double now_;
};

// A cloud function: answers a FunctionResult (none for no result) or throws BackendCallError to refuse.
// It runs inside the call's transaction: a refusal or fault undoes its writes.
using CloudFunction = std::function<std::optional<Json>(FunctionContext&)>;

// The backend: accounts and sessions, profiles, player and title data, economy, cloud functions,
// telemetry and push tokens over one SQLite store. Handle is thread-safe (one call at a time), and
// every call is one transaction: it applies whole or not at all.
class BackendServer {
 public:
  BackendServer(BackendConfig config, BackendServerOptions options);
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Runs one call. ticket is the session ticket sent beside the body (empty for none).
  BackendReply Handle(std::string_view call, std::string_view body, std::string_view ticket);

  // Registers a cloud function by name, replacing one of that name.
  void RegisterFunction(const std::string& name, CloudFunction function);
  bool HasFunction(const std::string& name) const;

  // Replaces the title data and updates the catalog from the seed files. Throws on a bad file.
  void ReloadSeedData();

  const BackendConfig& Config() const { return config_; }
  Logger& Log() { return log_; }
  // Unix seconds of the server's clock.
  double Now() const { return options_.clock(); }

  // Test controls. They take the same lock as Handle.
  void InjectFailure(InjectedFailure failure);
  void ClearInjectedFailures();
  // Answers the function with an Error member {Error: error, Message: message} instead of running it.
  void AnswerFunctionWithError(const std::string& functionName, const std::string& error, const std::string& message);
  // Answers the function with no FunctionResult instead of running it.
  void AnswerFunctionWithoutResult(const std::string& functionName);
  void ClearFunctionAnswers();
  void SetTitleData(const std::string& key, const std::string& value);
  // Stores text under a player-data key verbatim, bypassing every check (for unparsable values).
  void StoreRawPlayerData(const std::string& playerId, const std::string& key, const std::string& value);
  void SetCallLogEnabled(bool enabled);
  std::vector<CallLogEntry> CallLog() const;

  // Inspection of any player, for tests and the host.
  std::optional<Account> InspectAccount(const std::string& playerId);
  std::optional<Account> InspectAccountByShortCode(const std::string& code);
  PlayerRecord InspectRecord(const std::string& playerId);
  std::optional<Pairing> InspectPairing(const std::string& playerId);
  std::vector<std::string> InspectFriends(const std::string& playerId);
  std::optional<std::string> InspectPlayerData(const std::string& playerId, const std::string& key);
  // Balance by friendly id ("Soft Currency", "Car_01").
  std::int64_t InspectBalance(const std::string& playerId, const std::string& friendlyId);
  bool InspectHasStack(const std::string& playerId, const std::string& friendlyId);
  std::vector<Json> InspectTelemetry(const std::string& playerId);
  std::vector<Json> InspectEventStream(const std::string& playerId);
  std::optional<std::string> InspectPushToken(const std::string& playerId);
  // Runs code against the store under the server's lock (tests that age records).
  void WithStore(const std::function<void(BackendStore&)>& action);

 private:
  BackendReply Run(std::string_view call, std::string_view body, std::string_view ticket, std::string& playerId);

  BackendConfig config_;
  BackendServerOptions options_;
  Logger log_{"backend"};
  mutable std::recursive_mutex mutex_;
  std::unique_ptr<BackendStore> store_;
  std::unique_ptr<BackendData> data_;
  BackendIds ids_;
  BackendTestControls controls_;
  BackendServices services_;
  BackendCallTable calls_;
  std::map<std::string, CloudFunction> functions_;
};

}  // namespace platform::backend
