/*
 * Takes the current device from sign-in to a room: it logs in, reads the player's short code,
 * pairs if asked, then connects a ToolRoomClient. Run is a coroutine that waits for backend
 * replies, so a caller of Start follows progress through Joined, Failed and the say callback,
 * which must be set.
 */
#include "SessionScript.h"

#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendError.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

namespace {

using platform::Json;
using platform::backend::BackendClient;

// The position in the list is the backend's number, so the order matters: 3 is Success, which Run
// tests for. Numbers outside 0 to 4 give "unknown".
const char* PairingResultName(int result) {
  static const char* const NAMES[] = {"UnknownError", "MateAlreadyEngaged", "UnknownId", "Success", "VersionMismatch"};
  return result >= 0 && result < 5 ? NAMES[result] : "unknown";
}

// The name is held by reference, so await the call in the expression that makes it; a temporary
// string lives just that long.
platform::Task<Json> Execute(const std::string& function, std::optional<Json> parameter) {
  BackendClient& client = BackendClient::Current();
  Json reply = co_await client.ExecuteFunction(client.Entity(), function, std::move(parameter), false);
  co_return reply;
}

// Built outside the coroutine: g++ 12 cannot keep a braced list of literals in a coroutine frame.
Json PairingRequest(const std::string& callerCode, const std::string& mateCode) {
  return Json{{"callerShortId", callerCode}, {"mateShortId", mateCode}};
}

}  // namespace

void ToolRoomClient::Update() {
  Tick(GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime());
}

std::shared_ptr<SessionScript> SessionScript::Start(SessionScriptOptions options) {
  auto script = std::make_shared<SessionScript>();
  script->options_ = std::move(options);
  script->client_ = platform::SceneObject::Create("Room")->AddComponent<ToolRoomClient>();
  // Comes after options_ and client_ are set, since Run uses both. The pointer passed by value
  // lives in the coroutine's frame.
  script->Run(script);
  return script;
}

bool SessionScript::Joined() const {
  return client_ && client_->IsConnected();
}

void SessionScript::Fail(const std::string& what) {
  // Set before the message, so a callback that asks Failed gets true.
  failed_ = true;
  options_.say(what);
}

// Holds itself alive until the last step; every reply arrives on the device's own frame.
platform::FireAndForget SessionScript::Run(std::shared_ptr<SessionScript> self) {
  try {
    BackendClient& backend = BackendClient::Current();
    const Json login = co_await backend.LoginWithCustomID(options_.customId, true);
    // A reply without this field counts as an existing account.
    const bool created = login.value("NewlyCreated", false);
    const Json record = co_await Execute("GetPlayfabUserData", std::nullopt);
    // A missing field throws here and ends the script through the handlers below.
    shortCode_ = record.at("FunctionResult").at("shortId").get<std::string>();
    const std::string signedIn = created ? std::string("signed in as a new guest") : std::string("signed in");
    options_.say(signedIn + ", code " + shortCode_);

    // Both phones must arrive at one name, so the one that pairs takes its mate's code: if BBBBBB
    // joins its own room and AAAAAA pairs with it, both use "BBBBBB#" plus the version. Differing
    // versions lead to different rooms.
    std::string baseCode = shortCode_;
    if (!options_.pairWith.empty()) {
      const Json reply = co_await Execute("RequirePairing", PairingRequest(shortCode_, options_.pairWith));
      const int result = reply.at("FunctionResult").at("PairingResult").get<int>();
      options_.say("pairing with " + options_.pairWith + ": " + PairingResultName(result));
      if (result != 3) {
        Fail("stopped: not paired");
        co_return;
      }
      baseCode = options_.pairWith;
    }

    roomName_ = baseCode + "#" + platform::Device::Current().Config().version;
    // Weak: the client outlives the script's own steps and must not keep it.
    std::weak_ptr<SessionScript> weak = self;
    client_->OnConnected.Subscribe([weak](platform::room::RoomClient& client) {
      if (auto self = weak.lock())
        self->options_.say("joined room " + self->roomName_ + " as client " + std::to_string(client.ClientId()));
    });
    client_->OnDisconnected.Subscribe([weak](platform::room::RoomClient&, const platform::room::DisconnectInfo& info) {
      if (auto self = weak.lock())
        self->options_.say(std::string("left room ") + self->roomName_ + " (" + platform::room::ToString(info.reason) +
                           (info.message.empty() ? "" : ": " + info.message) + ")");
    });
    // Connects last, with both handlers in place, so neither event can be missed.
    client_->Connect(roomName_);
  } catch (const platform::backend::BackendException& error) {
    Fail("stopped: " + error.Error().Report());
  } catch (const std::exception& error) {
    // Nobody awaits Run, so errors are reported here or not at all.
    Fail(std::string("stopped: ") + error.what());
  }
}
