#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/BackendError.h"
#include "platform/json/JsonTypes.h"

namespace platform::backend {

// One entry of the call log kept for tests.
struct CallLogEntry {
  std::string call;
  std::string playerId;
  std::string request;
  std::string reply;
};

// A failure to inject: the first rule matching a call answers with its error instead of running it.
struct InjectedFailure {
  std::string call;
  // When set, only ExecuteFunction of this function.
  std::string functionName;
  // When set, only GetUserData/UpdateUserData naming this key.
  std::string dataKey;
  // When 0 or more, only that page (0 the first) of SearchItems/GetInventoryItems.
  int page = -1;
  BackendErrorCode code = BackendErrorCode::InternalServerError;
  std::string message = "injected failure";
  // How many calls it fails; -1 for every one.
  int times = -1;
};

// What tests set on a server: failures to inject, canned answers of cloud functions, and the call
// log. The server's lock guards it.
class BackendTestControls {
 public:
  void InjectFailure(InjectedFailure failure);
  void ClearInjectedFailures();
  // Throws the first injected failure matching the call; a rule with a key or a page matches only
  // where the call passes "<call>#key" with the named keys or "<call>#page" with the page.
  void RefuseIfInjected(std::string_view call, const Json& body, int page);

  void AnswerFunctionWithError(const std::string& functionName, const std::string& error, const std::string& message);
  void AnswerFunctionWithoutResult(const std::string& functionName);
  void ClearFunctionAnswers();
  // {error, message} when the function is to answer with an Error member.
  std::optional<std::pair<std::string, std::string>> FunctionError(const std::string& functionName) const;
  bool AnswersWithoutResult(const std::string& functionName) const;

  void SetCallLogEnabled(bool enabled) { callLogEnabled_ = enabled; }
  bool CallLogEnabled() const { return callLogEnabled_; }
  void LogCall(CallLogEntry entry) { callLog_.push_back(std::move(entry)); }
  const std::vector<CallLogEntry>& CallLog() const { return callLog_; }

 private:
  std::vector<InjectedFailure> failures_;
  std::map<std::string, std::pair<std::string, std::string>> functionErrors_;
  std::set<std::string> functionsWithoutResult_;
  bool callLogEnabled_ = false;
  std::vector<CallLogEntry> callLog_;
};

}  // namespace platform::backend
