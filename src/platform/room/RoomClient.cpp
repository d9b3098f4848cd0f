/*
 * Ties the connection, the snapshot applier, the object spawner and the outbox into one client
 * driven by Tick. Decoded messages reach HandleMessage from the connection's tick: a welcome
 * starts the join, stream records gather as a snapshot until its end marker, and Join then builds
 * the objects and raises OnConnected. Later records go to the applier one by one, and queued
 * writes leave at the end of the frame. Whatever ends the attempt, a user call or a failure in the
 * connection, goes through End, which closes or clears all four parts.
 */
#include "platform/room/RoomClient.h"

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

namespace platform::room {

RoomClient::RoomClient()
    : connection_(config_, stats_, *this),
      outbox_(*this, config_, stats_, connection_),
      spawner_(*this, outbox_, stats_),
      applier_(spawner_, outbox_, stats_) {}

RoomClient::~RoomClient() = default;

void RoomClient::Configure(RoomClientConfig config) {
  // Throws before anything is stored, so a bad configuration leaves the old one in force.
  config.Validate();
  config_ = config;
  connection_.Configure();
}

void RoomClient::Awake() {
  Engine& engine = GetSceneObject().GetEngine();
  endOfFrame_ = engine.OnEndOfFrame.Subscribe([this] { Flush(); });
  sceneLoaded_ = engine.OnSceneLoaded.Subscribe([this](Scene& scene) { OnSceneLoaded(scene); });
}

void RoomClient::OnDestroy() {
  Engine& engine = GetSceneObject().GetEngine();
  engine.OnEndOfFrame.Unsubscribe(endOfFrame_);
  engine.OnSceneLoaded.Unsubscribe(sceneLoaded_);
  // Set before End, since an OnDisconnected handler may call Connect, which must be refused from
  // here on.
  ending_ = true;
  if (HoldsRoom()) End(DisconnectReason::Wanted, "room client destroyed");
}

void RoomClient::DebugLog(const std::string& message) const {
  if (debugLogging_) LogInfo("RoomClient: " + message);
}

void RoomClient::Connect(const std::string& roomName, RoomConnectOptions options) {
  if (ending_) {
    LogError("RoomClient::Connect : the room client is being destroyed");
    return;
  }
  if (HoldsRoom()) Disconnect();
  DebugLog("connecting to '" + roomName + "'");
  connection_.Open(roomName, std::move(options));
}

void RoomClient::Disconnect() {
  if (!HoldsRoom()) return;
  End(DisconnectReason::Wanted, "disconnected");
}

void RoomClient::SimulateUnwantedDisconnection() {
  if (!HoldsRoom()) return;
  End(DisconnectReason::Dropped, "simulated loss of the connection");
}

void RoomClient::End(DisconnectReason reason, const std::string& message) {
  if (!HoldsRoom()) return;
  // Read before Close, which returns the connection to idle and would make this false every time.
  const bool wasConnected = IsConnected();
  // Closing first makes HoldsRoom false, so a nested End or Disconnect returns at its guard and
  // OnDisconnected is raised once.
  connection_.Close(reason);
  spawner_.Clear();
  outbox_.Clear();
  applier_.Reset();

  const std::string text = "RoomClient: left '" + RoomName() + "' (" + ToString(reason) + "): " + message;
  if (reason == DisconnectReason::Wanted)
    DebugLog(text);
  else if (Device::TryCurrent())
    LogWarning(text);
  // Raised last, so handlers see an idle client with its spawner and outbox already cleared.
  OnDisconnected.Invoke(*this, DisconnectInfo{reason, message, wasConnected});
}

void RoomClient::Tick(double unscaledDt) {
  connection_.Tick(unscaledDt);
}

double RoomClient::GetCurrentRoomTime() const {
  return connection_.RoomTime();
}

float RoomClient::GetRoomPing() const {
  return connection_.Ping();
}

void RoomClient::HandleMessage(const Message& message) {
  switch (message.kind) {
    case MessageKind::Welcome:
      if (!connection_.Welcome(message)) return End(DisconnectReason::Malformed, "welcome out of turn");
      applier_.Reset();
      DebugLog("welcomed as client " + std::to_string(message.clientId));
      break;
    case MessageKind::Stream:
      for (const auto& record : message.records) {
        HandleStreamRecord(record);
        // A record can end the connection, for instance by a batch inside a batch, and the rest
        // must not reach the parts just cleared.
        if (!HoldsRoom()) return;
      }
      break;
    case MessageKind::ServerUnreliable:
      if (!IsConnected()) return;
      for (const auto& entry : message.entries) applier_.ApplyUnreliable(entry);
      break;
    case MessageKind::Pong: connection_.Pong(message); break;
    case MessageKind::Close:
      // A close before the join completes counts as a refusal, afterwards as a drop.
      End(IsConnected() ? DisconnectReason::Dropped : DisconnectReason::Refused,
          "closed by the room server: " + message.reason);
      break;
    default: break;
  }
}

void RoomClient::HandleStreamRecord(Record record) {
  if (connection_.IsJoining()) {
    if (record.kind == RecordKind::SnapshotEnd)
      Join();
    else
      applier_.AddToSnapshot(std::move(record));
    return;
  }
  if (!IsConnected()) return End(DisconnectReason::Malformed, "room state before the welcome");
  if (!applier_.Receive(std::move(record))) End(DisconnectReason::Malformed, "batch inside a batch");
}

void RoomClient::Join() {
  std::vector<PendingSpawn> spawns = applier_.TakeSnapshot();
  // Comes before the spawns so that IsConnected and ClientId already answer for the joined room
  // while objects are created.
  connection_.Joined();
  for (auto& pending : spawns) spawner_.CreateRemote(pending);
  // Runs once after the whole loop, and before OnConnected, so handlers come after the views are
  // bound.
  spawner_.BindViews();
  DebugLog("joined '" + RoomName() + "' with " + std::to_string(spawner_.ObjectCount()) + " objects");
  OnConnected.Invoke(*this);
}

Ref<SceneObject> RoomClient::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                         NetworkInstantiateOptions options) {
  return spawner_.Instantiate(templateName, position, rotation, options);
}

void RoomClient::Destroy(const Ref<SceneObject>& object, bool immediate) {
  spawner_.Destroy(object, immediate);
}

void RoomClient::NetworkedObjectDestroyed(std::uint64_t objectId, const NetworkedObject* component) {
  spawner_.NetworkedObjectDestroyed(objectId, component);
}

std::vector<Ref<SceneObject>> RoomClient::NetworkedObjects() const {
  return spawner_.NetworkedObjects();
}

void RoomClient::OnSceneLoaded(Scene&) {
  if (IsConnected()) spawner_.BindViews();
}

void RoomClient::Flush() {
  if (!IsConnected()) return;
  // The outbox goes first so its messages leave with the transport flush that follows.
  outbox_.Flush();
  connection_.FlushTransport();
}

}  // namespace platform::room
