/*
 * Sends named calls through a BackendTransport and posts each outcome to the device. The login and
 * function methods build a request and go through CallAsync to Call, which copies the ticket out
 * of the Shared state and hands the request to the transport. The reply callback parses the
 * envelope, updates the session and lets Deliver post the result. Ticket, ids and device sit
 * behind one mutex, and the callback holds that state only weakly, so a reply that comes after the
 * client is destroyed is dropped. A login has to succeed first, since the other calls need its
 * ticket.
 */
#include "platform/backend/BackendClient.h"

#include <mutex>

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/social/SocialSignIn.h"

namespace platform::backend {

namespace {

struct InstalledClient {
  std::shared_ptr<BackendClient> client;
};
DeviceLocal<InstalledClient> installed;

bool IsLogin(const std::string& call) {
  return call == "LoginWithCustomID" || call == "LoginWithGooglePlayGamesServices" || call == "LoginWithGameCenter";
}

}  // namespace

// Kept in a shared_ptr apart from the client, so a reply being handled can still lock the mutex
// while the client is destroyed. A null device marks the client as gone.
struct BackendClient::Shared {
  std::mutex mutex;
  Device* device = nullptr;
  std::shared_ptr<BackendTransport> transport;
  std::string ticket;
  std::string playFabId;
  EntityKey entity;

  // Delivers an outcome at the device's next frame; dropped when the client is gone.
  void Deliver(Callback done, BackendResult result) {
    // The lock is held through Post, so the destructor cannot finish between the null check and
    // the use of device.
    std::lock_guard lock(mutex);
    if (!device) return;
    device->Post([done = std::move(done), result = std::move(result)] { done(result); });
  }
};

BackendClient::BackendClient(Device& device, std::shared_ptr<BackendTransport> transport)
    : shared_(std::make_shared<Shared>()) {
  if (!transport) throw std::invalid_argument("BackendClient : a transport is required");
  shared_->device = &device;
  shared_->transport = std::move(transport);
}

BackendClient::~BackendClient() {
  std::lock_guard lock(shared_->mutex);
  // Waits for a Deliver in progress and turns later ones into no-ops. Outcomes already posted are
  // with the device and are not called back.
  shared_->device = nullptr;
}

BackendClient& BackendClient::Current() {
  if (auto* client = TryCurrent()) return *client;
  throw std::logic_error("BackendClient::Current : no backend client is installed on this device");
}

// Null means either that no device is current or that the current one has no client; Current
// reports both as the same logic_error.
BackendClient* BackendClient::TryCurrent() {
  if (!Device::TryCurrent()) return nullptr;
  return installed->client.get();
}

void BackendClient::Install(Device& device, std::shared_ptr<BackendClient> client) {
  // The scope makes installed refer to the given device's slot, whichever device the caller is
  // running on.
  Device::Scope scope(device);
  installed->client = std::move(client);
}

std::optional<BackendError> ErrorOfEnvelope(const std::optional<BackendResponse>& response, Json* data) {
  if (!response) return BackendError::Of(BackendErrorCode::ConnectionError, "no reply from the backend");
  // The false argument turns exceptions off: malformed text gives a discarded value, which becomes
  // ConnectionError below.
  Json envelope = Json::parse(response->body, nullptr, false);
  if (envelope.is_discarded() || !envelope.is_object())
    return BackendError::Of(BackendErrorCode::ConnectionError, "the backend's reply is not JSON");
  // Success needs both status 200 and a data member. A body of {} with status 200 falls through
  // and is reported as InternalServerError with httpStatus 200.
  if (response->status == 200 && envelope.contains("data")) {
    if (data) *data = envelope["data"];
    return std::nullopt;
  }
  BackendError error;
  error.httpStatus = response->status;
  error.error = envelope.value("error", std::string(CodeName(BackendErrorCode::InternalServerError)));
  if (!envelope["error"].is_string()) error.error = CodeName(BackendErrorCode::InternalServerError);
  auto message = envelope.find("errorMessage");
  error.errorMessage = message != envelope.end() && message->is_string() ? message->get<std::string>() : "";
  if (auto details = envelope.find("errorDetails"); details != envelope.end() && details->is_object())
    for (const auto& [member, texts] : details->items()) {
      // The entry is created before its value is looked at, so a member that is not an array is
      // still listed, with no texts.
      auto& list = error.errorDetails[member];
      if (texts.is_array())
        for (const auto& text : texts)
          if (text.is_string()) list.push_back(text.get<std::string>());
    }
  return error;
}

void BackendClient::Call(const std::string& callName, Json request, Callback done) {
  auto shared = shared_;
  BackendRequest outgoing;
  outgoing.call = callName;
  {
    // The lock covers only the copy. Deliver locks the same mutex, which is not recursive, so
    // holding it any further would deadlock on the refusal below.
    std::lock_guard lock(shared->mutex);
    outgoing.ticket = shared->ticket;
  }
  if (!IsLogin(callName) && outgoing.ticket.empty()) {
    shared->Deliver(std::move(done),
                    {std::nullopt, BackendError::Of(BackendErrorCode::NotAuthenticated,
                                                    "the player is not signed in; " + callName + " was not sent")});
    return;
  }
  // A null or other non-object request goes out as {}, so the body is a JSON object in every case.
  outgoing.body = request.is_object() ? request.dump() : Json::object().dump();
  std::weak_ptr<Shared> weak = shared;
  // done is moved out when the callback runs, so the callback can serve one reply only.
  shared->transport->Send(
      std::move(outgoing), [weak, callName, done = std::move(done)](std::optional<BackendResponse> response) mutable {
        auto shared = weak.lock();
        if (!shared) return;
        BackendResult result;
        Json data;
        if (auto error = ErrorOfEnvelope(response, &data)) {
          if (error->error == CodeName(BackendErrorCode::NotAuthenticated)) {
            // The ticket expired or was refused: the game signs in again.
            std::lock_guard lock(shared->mutex);
            // Only the ticket is dropped: PlayFabId and Entity keep their last values until
            // SignOut or the next login.
            shared->ticket.clear();
          }
          result.error = std::move(*error);
        } else {
          // A login reply without a SessionTicket leaves the stored session as it was and is still
          // delivered as a success.
          if (IsLogin(callName) && data.is_object() && data.contains("SessionTicket")) {
            std::lock_guard lock(shared->mutex);
            shared->ticket = data.value("SessionTicket", "");
            shared->playFabId = data.value("PlayFabId", "");
            if (auto entity = data.find("EntityToken"); entity != data.end() && (*entity).contains("Entity")) {
              shared->entity.Id = (*entity)["Entity"].value("Id", "");
              shared->entity.Type = (*entity)["Entity"].value("Type", "");
            }
            // The game never sees the ticket.
            data.erase("SessionTicket");
          }
          result.data = std::move(data);
        }
        // The locks taken above have ended with their blocks by now, as Deliver needs the mutex
        // itself.
        shared->Deliver(std::move(done), std::move(result));
      });
}

Task<Json> BackendClient::CallAsync(const std::string& callName, Json request) {
  TaskCompletionSource<Json> source;
  // The task is completed from the delivered callback, so it finishes no sooner than the frame on
  // which the posted outcome runs.
  Call(callName, std::move(request), [source](const BackendResult& result) mutable {
    if (result.Ok())
      source.TrySetResult(*result.data);
    else
      source.TrySetException(std::make_exception_ptr(BackendException(*result.error)));
  });
  return source.GetTask();
}

Task<Json> BackendClient::LoginWithCustomID(const std::string& customId, bool createAccount) {
  return CallAsync("LoginWithCustomID", Json{{"CustomId", customId}, {"CreateAccount", createAccount}});
}

Task<Json> BackendClient::LoginWithGooglePlayGamesServices(const std::string& serverAuthCode, bool createAccount) {
  return CallAsync("LoginWithGooglePlayGamesServices",
                   Json{{"ServerAuthCode", serverAuthCode}, {"CreateAccount", createAccount}});
}

Task<Json> BackendClient::LoginWithGameCenter(const std::string& playerId, bool createAccount) {
  Json request{{"PlayerId", playerId}, {"CreateAccount", createAccount}};
  std::string token;
  {
    Device* device;
    {
      std::lock_guard lock(shared_->mutex);
      device = shared_->device;
    }
    if (device) {
      // Makes SocialSignIn::Current answer for this client's device rather than for the one the
      // caller happens to be on.
      Device::Scope scope(*device);
      token = social::SocialSignIn::Current().IdentityTokenFor(playerId);
    }
  }
  // Without a token the member is left out altogether instead of being sent as an empty text.
  if (!token.empty()) request["IdentityToken"] = token;
  return CallAsync("LoginWithGameCenter", std::move(request));
}

Task<Json> BackendClient::ExecuteFunction(const EntityKey& entity, const std::string& functionName,
                                          std::optional<Json> parameter, bool generatePlayStreamEvent) {
  Json request{{"Entity", {{"Id", entity.Id}, {"Type", entity.Type}}}, {"FunctionName", functionName}};
  // A parameter holding JSON null is still sent, as null; only nullopt leaves the member out.
  if (parameter) request["FunctionParameter"] = std::move(*parameter);
  request["GeneratePlayStreamEvent"] = generatePlayStreamEvent;
  return CallAsync("ExecuteFunction", std::move(request));
}

Task<Json> BackendClient::GetRoomJoinTicket(const std::string& roomName) {
  return CallAsync("GetRoomJoinTicket", Json{{"RoomName", roomName}});
}

bool BackendClient::IsSignedIn() const {
  std::lock_guard lock(shared_->mutex);
  return !shared_->ticket.empty();
}

std::string BackendClient::PlayFabId() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->playFabId;
}

EntityKey BackendClient::Entity() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->entity;
}

void BackendClient::SignOut() {
  std::lock_guard lock(shared_->mutex);
  shared_->ticket.clear();
  shared_->playFabId.clear();
  shared_->entity = {};
}

// The result is JSON text, not the bare value: the string hi comes back with its quotes, as "hi",
// and a null result gives the text null rather than nullopt.
std::optional<std::string> FunctionResultText(const Json& executeFunctionReply) {
  auto result = executeFunctionReply.find("FunctionResult");
  if (result == executeFunctionReply.end()) return std::nullopt;
  return result->dump();
}

}  // namespace platform::backend
