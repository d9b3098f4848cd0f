// BackendServer's test controls and inspection: each takes the server's lock.
#include "platform/backend/BackendServer.h"

namespace platform::backend {

// Run consults the injected failures after its own checks, so an unknown call, a bad ticket or a
// malformed body is still refused with its own error first.
void BackendServer::InjectFailure(InjectedFailure failure) {
  std::lock_guard lock(mutex_);
  controls_.InjectFailure(std::move(failure));
}

void BackendServer::ClearInjectedFailures() {
  std::lock_guard lock(mutex_);
  controls_.ClearInjectedFailures();
}

// Only controls_ changes. The function registered under this name stays in functions_, so clearing
// the answers needs no new registration.
void BackendServer::AnswerFunctionWithError(const std::string& functionName, const std::string& error,
                                            const std::string& message) {
  std::lock_guard lock(mutex_);
  controls_.AnswerFunctionWithError(functionName, error, message);
}

void BackendServer::AnswerFunctionWithoutResult(const std::string& functionName) {
  std::lock_guard lock(mutex_);
  controls_.AnswerFunctionWithoutResult(functionName);
}

void BackendServer::ClearFunctionAnswers() {
  std::lock_guard lock(mutex_);
  controls_.ClearFunctionAnswers();
}

// The value goes into the store itself, not into controls_. A later ReloadSeedData with a title
// data file clears it along with the other title data.
void BackendServer::SetTitleData(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  data_->SetTitleData(key, value);
}

void BackendServer::StoreRawPlayerData(const std::string& playerId, const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  data_->StoreRawPlayerData(playerId, key, value, options_.clock());
}

// Handle looks at this switch after each call has run, so the log takes in refused calls too, but
// none that finished before it was enabled.
void BackendServer::SetCallLogEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  controls_.SetCallLogEnabled(enabled);
}

// Returns a copy, which stays valid and unchanged after the lock is released while other threads
// go on making calls.
std::vector<CallLogEntry> BackendServer::CallLog() const {
  std::lock_guard lock(mutex_);
  return controls_.CallLog();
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

// ItemIdFor is the mapping LoadCatalog uses for items and price currencies, so a currency and an
// item are looked up alike.
std::int64_t BackendServer::InspectBalance(const std::string& playerId, const std::string& friendlyId) {
  std::lock_guard lock(mutex_);
  return data_->Balance(playerId, BackendData::ItemIdFor(friendlyId));
}

// The inventory table admits rows with an amount of 0, so having a stack is a separate question
// from having a balance.
bool BackendServer::InspectHasStack(const std::string& playerId, const std::string& friendlyId) {
  std::lock_guard lock(mutex_);
  return data_->HasStack(playerId, BackendData::ItemIdFor(friendlyId));
}

std::vector<Json> BackendServer::InspectTelemetry(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  return data_->Telemetry(playerId);
}

std::vector<Json> BackendServer::InspectEventStream(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  return data_->StreamEvents(playerId);
}

std::optional<std::string> BackendServer::InspectPushToken(const std::string& playerId) {
  std::lock_guard lock(mutex_);
  return data_->PushToken(playerId);
}

// No transaction is opened here: unless the action starts one, or runs inside a call's
// transaction, each statement it executes commits by itself. The reference must not be kept, since
// the lock ends with this call. An empty action throws std::bad_function_call.
void BackendServer::WithStore(const std::function<void(BackendStore&)>& action) {
  std::lock_guard lock(mutex_);
  action(*store_);
}

}  // namespace platform::backend
