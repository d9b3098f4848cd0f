/*
 * Looks up the named cloud function, runs it and builds the reply around its outcome. Three
 * outcomes are kept apart: a result, a refusal that fails the whole call, and a fault that is
 * reported inside a normal reply. Test answers are consulted after the lookup, so even a canned
 * answer needs a registered function.
 */
#include "platform/backend/FunctionCalls.h"

#include <algorithm>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendIds.h"
#include "platform/backend/BackendTestControls.h"
#include "platform/backend/RequestFields.h"

namespace platform::backend {
namespace {

Json ExecuteFunction(BackendServices& s, const std::map<std::string, CloudFunction>& functions, BackendCall& c) {
  c.CheckEntity(c.body);
  std::string name = RequestFields::Text(c.body, "FunctionName", 1, 128);
  bool stream = RequestFields::Flag(c.body, "GeneratePlayStreamEvent", false);
  std::optional<Json> parameter;
  if (const Json* given = RequestFields::Member(c.body, "FunctionParameter")) {
    if (!given->is_object()) throw BackendCallError::Invalid("FunctionParameter", "must be an object");
    parameter = *given;
  }
  auto function = functions.find(name);
  if (function == functions.end())
    throw BackendCallError(BackendErrorCode::FunctionNotFound, "no function '" + name + "'");
  BackendStore& store = s.data.Store();
  const double started = s.options.clock();
  Json reply{{"FunctionName", name}};
  if (auto error = s.controls.FunctionError(name)) {
    reply["Error"] = Json{{"Error", error->first}, {"Message", error->second}, {"StackTrace", ""}};
  } else if (!s.controls.AnswersWithoutResult(name)) {
    FunctionContext context(s.data, s.config, c.playerId, std::move(parameter), c.now);
    store.Execute("SAVEPOINT function");
    try {
      std::optional<Json> result = function->second(context);
      store.Execute("RELEASE function");
      if (result) reply["FunctionResult"] = std::move(*result);
    } catch (const BackendCallError&) {
      // ROLLBACK TO undoes the writes but leaves the savepoint open, so RELEASE has to follow to
      // take it off SQLite's stack.
      store.Execute("ROLLBACK TO function");
      store.Execute("RELEASE function");
      throw;
    } catch (const std::exception& fault) {
      store.Execute("ROLLBACK TO function");
      store.Execute("RELEASE function");
      s.log.Error("BackendServer : function " + name + " faulted: " + fault.what());
      reply["Error"] = Json{{"Error", "FunctionExecutionError"}, {"Message", fault.what()}, {"StackTrace", ""}};
    }
  }
  reply["FunctionResultTooLarge"] = false;
  // A clock set back during the run would give a negative time, which max turns into 0; a quarter
  // of a second gives 250.
  reply["ExecutionTimeMilliseconds"] = static_cast<std::int64_t>(std::max(0.0, (s.options.clock() - started) * 1000));
  // Written after the savepoint has ended, so a faulted function still leaves its event, while a
  // refusal has already left by exception.
  if (stream) s.data.AddStreamEvent(s.ids.RandomHex(16), c.playerId, "function", name, "{}", c.now);
  return reply;
}

}  // namespace

void FunctionCalls::Register(BackendCallTable& calls, BackendServices& s,
                             const std::map<std::string, CloudFunction>& functions) {
  // functions is held by reference, so the map must outlive the table.
  calls["ExecuteFunction"] = {[&s, &functions](BackendCall& c) { return ExecuteFunction(s, functions, c); }};
}

}  // namespace platform::backend
