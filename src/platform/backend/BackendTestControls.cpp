/*
 * Keeps the failure rules and canned function answers that tests set, and turns a matching rule
 * into a thrown BackendCallError. Rules are tried in the order they were added. Callers ask at
 * each point where enough is known: under the plain call name, or with a "#key" or "#page" suffix
 * once the key or page has been read. Canned answers stay until they are cleared.
 */
#include "platform/backend/BackendTestControls.h"

namespace platform::backend {

void BackendTestControls::InjectFailure(InjectedFailure failure) {
  // Per-key and per-page rules are checked where the key or page is known.
  if (!failure.dataKey.empty()) failure.call += "#key";
  // A rule for SearchItems with page 1 is stored as "SearchItems#page", so a check under the plain
  // name passes it by.
  if (failure.page >= 0) failure.call += "#page";
  failures_.push_back(std::move(failure));
}

void BackendTestControls::ClearInjectedFailures() {
  failures_.clear();
}

void BackendTestControls::RefuseIfInjected(std::string_view call, const Json& body, int page) {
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
    // A check that has no page must pass -1 to meet the rules that name none.
    if (it->page != page) continue;
    // Copied out first, because erasing the rule destroys the strings it holds. A rule with times
    // 2 throws twice and is erased at the second; a negative count is never lowered, so that rule
    // stays.
    BackendCallError refusal(it->code, it->message);
    if (it->times > 0 && --it->times == 0) failures_.erase(it);
    throw refusal;
  }
}

void BackendTestControls::AnswerFunctionWithError(const std::string& functionName, const std::string& error,
                                                  const std::string& message) {
  functionErrors_[functionName] = {error, message};
}

void BackendTestControls::AnswerFunctionWithoutResult(const std::string& functionName) {
  functionsWithoutResult_.insert(functionName);
}

void BackendTestControls::ClearFunctionAnswers() {
  functionErrors_.clear();
  functionsWithoutResult_.clear();
}

std::optional<std::pair<std::string, std::string>> BackendTestControls::FunctionError(
    const std::string& functionName) const {
  auto found = functionErrors_.find(functionName);
  if (found == functionErrors_.end()) return std::nullopt;
  return found->second;
}

bool BackendTestControls::AnswersWithoutResult(const std::string& functionName) const {
  return functionsWithoutResult_.contains(functionName);
}

}  // namespace platform::backend
