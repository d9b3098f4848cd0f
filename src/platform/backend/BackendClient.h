#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTransport.h"
#include "platform/engine/Task.h"
#include "platform/json/JsonTypes.h"

namespace platform {
class Device;
}

namespace platform::backend {

struct EntityKey {
  std::string Id;
  std::string Type;
};

// One call's outcome: the reply's data, or the error.
struct BackendResult {
  std::optional<Json> data;
  std::optional<BackendError> error;
  bool Ok() const { return data.has_value(); }
};

// A device's client of the backend. Every call ends with exactly one outcome, delivered on the
// device's main thread at the start of a later frame, never inside the call. The client keeps the
// session ticket and adds it to every call; game code never sees it. Before sign-in every call but
// the three logins ends with NotAuthenticated without being sent.
class BackendClient {
 public:
  using Callback = std::function<void(const BackendResult&)>;

  BackendClient(Device& device, std::shared_ptr<BackendTransport> transport);
  ~BackendClient();
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;

  // The client installed on the current device; throws std::logic_error when there is none.
  static BackendClient& Current();
  static BackendClient* TryCurrent();
  // Makes a client the device's own (replacing an earlier one); an empty pointer removes it.
  static void Install(Device& device, std::shared_ptr<BackendClient> client);

  // Sends a call by name with a JSON object body. A login success keeps its ticket and entity.
  void Call(const std::string& callName, Json request, Callback done);
  // The same as a task: the reply's data, or a BackendException carrying the error.
  Task<Json> CallAsync(const std::string& callName, Json request);

  Task<Json> LoginWithCustomID(const std::string& customId, bool createAccount);
  Task<Json> LoginWithGooglePlayGamesServices(const std::string& serverAuthCode, bool createAccount);
  // Attaches the identity token the device's iPhone games sign-in holds for the player, when any.
  Task<Json> LoginWithGameCenter(const std::string& playerId, bool createAccount);
  // FunctionParameter is left out when parameter is none.
  Task<Json> ExecuteFunction(const EntityKey& entity, const std::string& functionName, std::optional<Json> parameter,
                             bool generatePlayStreamEvent);
  // The room join ticket for a room; the room client calls it before it connects.
  Task<Json> GetRoomJoinTicket(const std::string& roomName);

  bool IsSignedIn() const;
  // The signed-in player's id and entity; empty before sign-in.
  std::string PlayFabId() const;
  EntityKey Entity() const;
  // Forgets the session, as after an expired ticket.
  void SignOut();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

// The FunctionResult of an ExecuteFunction reply as JSON text; none when the reply has none.
std::optional<std::string> FunctionResultText(const Json& executeFunctionReply);

// The error of a reply envelope (or ConnectionError when there is none); none for a success.
std::optional<BackendError> ErrorOfEnvelope(const std::optional<BackendResponse>& response, Json* data);

}  // namespace platform::backend
