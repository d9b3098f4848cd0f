#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/room/NetworkedObject.h"
#include "platform/room/Protocol.h"
#include "platform/room/ReplicatedComponent.h"
#include "platform/room/RoomClock.h"
#include "platform/room/RoomService.h"
#include "platform/room/RoomTransport.h"

namespace platform {
class Scene;
}

namespace platform::room {

struct RoomClientConfig {
  // The server silent this long (no message at all) ends the connection.
  double peerTimeout = 5.0;
  // An attempt not joined within this long fails.
  double connectTimeout = 10.0;
  double pingInterval = 0.5;
  std::size_t maxMessageBytes = 32 * 1024;
  std::size_t maxTextBytes = 4096;
  // Largest clock correction, in seconds per second.
  double maxClockSlew = 0.1;

  // Throws std::invalid_argument naming the bad field.
  void Validate() const;
};

struct RoomConnectOptions {
  // Empty: the device's own provider (RoomService), or no ticket when it has none.
  JoinTicketProvider ticketProvider;
};

enum class DisconnectReason : std::uint8_t {
  Wanted,     // Disconnect()
  Refused,    // the server refused the attempt (admission, version, full)
  Failed,     // the attempt never got through (no transport, no ticket, time-out)
  TimedOut,   // the server went silent
  Dropped,    // the server or the transport ended a joined connection
  Malformed,  // the server sent bytes that do not decode
};
const char* ToString(DisconnectReason reason);

struct DisconnectInfo {
  DisconnectReason reason = DisconnectReason::Wanted;
  std::string message;
  bool wasConnected = false;
  bool Wanted() const { return reason == DisconnectReason::Wanted; }
};

// Creation options of a networked object; unset means the service default (not owned,
// takeover allowed, kept when the owner leaves, destroyed with the last client).
struct NetworkInstantiateOptions {
  std::optional<bool> ownedByClient;
  std::optional<bool> preventOwnershipTakeover;
  std::optional<bool> destroyWhenOwnerLeaves;
  std::optional<bool> destroyWhenLastClientLeaves;
};

struct RoomClientStats {
  std::uint64_t localRefusals = 0;
  std::uint64_t serverRefusals = 0;
  std::uint64_t repeatedDestroys = 0;
  std::uint64_t unknownProperties = 0;
  std::uint64_t staleUnreliable = 0;
  std::uint64_t bytesSent = 0;
  std::uint64_t bytesReceived = 0;
  std::uint64_t messagesSent = 0;
  std::uint64_t messagesReceived = 0;
};

// A device's client of the room service. Nothing happens between ticks: what arrived is
// applied, events raised and callbacks run inside Tick; the frame's writes are sent at the
// end of the frame. Every connection attempt ends with exactly one OnDisconnected.
class RoomClient : public Component, private ModelSink {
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

  bool IsConnected() const { return state_ == State::Connected; }
  // Connected or joining.
  bool HoldsRoom() const { return state_ != State::Idle; }
  const std::string& RoomName() const { return room_; }
  // -1 outside a room.
  std::int32_t ClientId() const { return state_ == State::Connected ? clientId_ : NO_CLIENT; }
  // The room's time in seconds, sampled at this frame's tick; -1 outside a room.
  double GetCurrentRoomTime() const;
  // Round trip in seconds; -1 outside a room.
  float GetRoomPing() const;
  void SetDebugLogging(bool on) { debugLogging_ = on; }
  // The service's configured log level: 0 turns debug logging on, anything else off.
  void SetLogLevel(int level) { debugLogging_ = level == 0; }
  bool DebugLogging() const { return debugLogging_; }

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
  enum class State : std::uint8_t { Idle, AwaitingTicket, Connecting, Joining, Connected };
  struct TicketState {
    std::mutex mutex;
    bool done = false;
    JoinTicketResult result;
  };
  struct ObjectRecord {
    SpawnInfo spawn;
    Ref<SceneObject> object;
    Ref<NetworkedObject> component;
    std::shared_ptr<ObjectModel> objectModel;
    std::vector<std::shared_ptr<ReplicatedModel>> models;
    std::vector<Ref<ReplicatedComponentBase>> components;
    bool destroySent = false;
  };
  struct ViewRecord {
    std::shared_ptr<ReplicatedModel> model;
    std::vector<Ref<ReplicatedComponentBase>> components;
  };
  struct PendingSpawn {
    SpawnInfo spawn;
    std::vector<ModelData> models;
  };
  struct OutRecord {
    std::vector<std::uint8_t> bytes;
    std::uint64_t sequence = 0;
    const ReplicatedModel* model = nullptr;
    std::uint32_t property = 0;
    bool coalescible = false;
  };
  struct InFlight {
    std::uint64_t sequence = 0;
    RecordKind kind = RecordKind::Set;
    std::weak_ptr<ReplicatedModel> model;
    std::uint32_t property = 0;
    Value written;
    bool settle = false;
    bool refused = false;
    std::optional<Value> refusedValue;
    std::uint64_t key = 0;  // object id of a spawn; child key
  };
  struct DirtyProperty {
    std::weak_ptr<ReplicatedModel> model;
    std::uint32_t property = 0;
  };

  // ModelSink
  std::int32_t LocalClientId() const override { return clientId_; }
  void CheckValue(const PropertyBase& property, const Value& value) override;
  void QueueSet(ReplicatedModel& model, PropertyBase& property, const Value& value) override;
  void MarkUnreliable(ReplicatedModel& model, PropertyBase& property) override;
  void QueueOwnershipRequest(ReplicatedModel& model) override;
  std::uint64_t NextSetKey() override;
  void QueueAddChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) override;
  void QueueRemoveChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) override;
  void NoteLocalRefusal() override { ++stats_.localRefusals; }

  void StartAttempt();
  void HandleMessage(const Message& message);
  void HandleStreamRecord(Record record);
  void FinishSnapshot();
  void ApplyBatch(std::vector<Record>& records);
  void ApplyRecord(const Record& record);
  void ApplyLoose(const Record& record);
  void ApplyUnreliable(const UnreliableEntry& entry);
  void SettleInFlight(const InFlight& write, std::uint64_t counter);
  ReplicatedModel* FindModel(const ModelPath& path) const;
  ModelData* FindUnboundView(const ModelPath& path);
  void CreateRemoteObject(PendingSpawn& pending);
  Ref<SceneObject> BuildObject(const SpawnInfo& spawn, std::vector<ModelData>* data, bool fresh);
  void RemoveObject(std::uint64_t id, bool immediate = false);
  void BindViews();
  void BindView(const Ref<ReplicatedComponentBase>& component);
  void OnSceneLoaded(Scene& scene);
  void Queue(Record record, const ReplicatedModel* model, std::uint32_t property, bool coalescible, InFlight write);
  void QueueUntracked(const Record& record);
  void SendBatch();
  void SendUnreliable();
  void SendRaw(Delivery delivery, std::vector<std::uint8_t> bytes);
  void End(DisconnectReason reason, const std::string& message);
  void DebugLog(const std::string& message) const;

  RoomClientConfig config_;
  DecodeLimits limits_;
  State state_ = State::Idle;
  std::string room_;
  RoomConnectOptions options_;
  std::unique_ptr<ClientTransport> transport_;
  std::shared_ptr<TicketState> ticket_;
  std::string pendingFailure_;
  std::int32_t clientId_ = NO_CLIENT;
  std::uint64_t attempt_ = 0;
  double localTime_ = 0;
  double attemptStarted_ = 0;
  double helloSent_ = 0;
  double lastHeard_ = 0;
  double nextPing_ = 0;
  double roomTime_ = -1;
  bool debugLogging_ = false;
  bool ending_ = false;  // destroyed: no new attempts
  EventToken endOfFrame_;
  EventToken sceneLoaded_;

  bool inBatch_ = false;
  std::vector<Record> batch_;
  std::vector<Record> snapshot_;

  std::map<std::uint64_t, ObjectRecord> objects_;
  std::map<std::uint32_t, ViewRecord> views_;
  std::map<std::uint32_t, ModelData> unboundViews_;
  std::vector<std::shared_ptr<ModelBinding>> bindings_;

  std::vector<OutRecord> out_;
  std::uint64_t nextSequence_ = 1;
  std::deque<InFlight> inFlight_;
  std::vector<DirtyProperty> dirty_;
  std::vector<DirtyProperty> unsettled_;
  std::uint64_t unreliableSequence_ = 0;
  std::uint64_t objectCounter_ = 0;
  std::uint64_t setKeyCounter_ = 0;
  RoomClock clock_;
  RoomClientStats stats_;
  std::vector<TransportEvent> events_;
};

}  // namespace platform::room
