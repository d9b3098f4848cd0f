#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/room/DisconnectReason.h"
#include "platform/room/NetworkInstantiateOptions.h"
#include "platform/room/NetworkedObject.h"
#include "platform/room/ObjectSpawner.h"
#include "platform/room/Outbox.h"
#include "platform/room/RoomClientConfig.h"
#include "platform/room/RoomClientStats.h"
#include "platform/room/RoomConnection.h"
#include "platform/room/SnapshotApplier.h"

namespace platform {
class Scene;
}

namespace platform::room {

// A device's client of the room service. Nothing happens between ticks: what arrived is
// applied, events raised and callbacks run inside Tick; the frame's writes are sent at the
// end of the frame. Every connection attempt ends with exactly one OnDisconnected.
// It owns the connection, the applier of what arrives, the object spawner and the outbox.
class RoomClient : public Component, private RoomConnection::Listener {
 public:
  RoomClient();
  ~RoomClient() override;

  // Validated at once; applies to the next Connect.
  void Configure(RoomClientConfig config);
  const RoomClientConfig& Config() const { return config_; }

  // Starts joining a room; returns at once. A held or pending connection is closed first.
  void Connect(const std::string& roomName, RoomConnectOptions options = {});
  // Closes the held or pending connection; its OnDisconnected runs before this returns.
  // Does nothing when nothing is held.
  void Disconnect();
  // Ends the connection as if it had been lost (debug menu).
  void SimulateUnwantedDisconnection();
  // Applies what arrived, keeps the clock, detects a silent server. unscaledDt: seconds.
  void Tick(double unscaledDt);
  // Sends the writes queued so far (done at the end of every frame).
  void Flush();

  bool IsConnected() const { return connection_.IsConnected(); }
  // Connected or joining.
  bool HoldsRoom() const { return !connection_.IsIdle(); }
  const std::string& RoomName() const { return connection_.RoomName(); }
  // -1 outside a room.
  std::int32_t ClientId() const { return IsConnected() ? connection_.AssignedClientId() : NO_CLIENT; }
  // The room's time in seconds, sampled at this frame's tick; -1 outside a room.
  double GetCurrentRoomTime() const;
  // Round trip in seconds; -1 outside a room.
  float GetRoomPing() const;
  void SetDebugLogging(bool on) { debugLogging_ = on; }
  // The service's configured log level: 0 turns debug logging on, anything else off.
  void SetLogLevel(int level) { debugLogging_ = level == 0; }
  bool DebugLogging() const { return debugLogging_; }
  // Logs "RoomClient: <message>" at info level when debug logging is on.
  void DebugLog(const std::string& message) const;

  // Creates a template for everyone. The local object comes back at once with its models bound
  // (fresh), so the creator can write first values in this frame. An unknown template or no
  // room: an error log and an empty result, nothing sent.
  Ref<SceneObject> Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                               NetworkInstantiateOptions options = {});
  // Destroys a networked object on every device, at the end of the frame (or at once when
  // immediate); repeating it is harmless (and counted).
  void Destroy(const Ref<SceneObject>& object, bool immediate = false);
  // Networked objects held on this device, by id.
  std::vector<Ref<SceneObject>> NetworkedObjects() const;

  Event<RoomClient&> OnConnected;
  Event<RoomClient&, const DisconnectInfo&> OnDisconnected;

  const RoomClientStats& Stats() const { return stats_; }

  void Awake() override;
  void OnDestroy() override;

  // Called by NetworkedObject::OnDestroy.
  void NetworkedObjectDestroyed(std::uint64_t objectId, const NetworkedObject* component);

 private:
  // RoomConnection::Listener
  void HandleMessage(const Message& message) override;
  void End(DisconnectReason reason, const std::string& message) override;

  void HandleStreamRecord(Record record);
  void Join();
  void OnSceneLoaded(Scene& scene);

  RoomClientConfig config_;
  RoomClientStats stats_;
  bool debugLogging_ = false;
  bool ending_ = false;  // destroyed: no new attempts
  EventToken endOfFrame_;
  EventToken sceneLoaded_;
  RoomConnection connection_;
  Outbox outbox_;
  ObjectSpawner spawner_;
  SnapshotApplier applier_;
};

}  // namespace platform::room
