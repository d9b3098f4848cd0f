#include "platform/room/RoomClient.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <typeinfo>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/room/OversizedMessageError.h"
#include "platform/room/RoomService.h"

namespace platform::room {

void RoomClientConfig::Validate() const {
  auto fail = [](const char* what) { throw std::invalid_argument(std::string("RoomClientConfig: ") + what); };
  if (!(peerTimeout > 0)) fail("peerTimeout must be above 0 s");
  if (!(connectTimeout > 0)) fail("connectTimeout must be above 0 s");
  if (!(pingInterval > 0)) fail("pingInterval must be above 0 s");
  if (maxMessageBytes < 1024 || maxMessageBytes > 1024 * 1024) fail("maxMessageBytes must be in [1 KiB, 1 MiB]");
  if (maxTextBytes < 1 || maxTextBytes + 64 > maxMessageBytes)
    fail("maxTextBytes must be in [1, maxMessageBytes - 64]");
  if (!(maxClockSlew > 0 && maxClockSlew < 1)) fail("maxClockSlew must be in (0, 1)");
}

const char* ToString(DisconnectReason reason) {
  switch (reason) {
    case DisconnectReason::Wanted: return "wanted";
    case DisconnectReason::Refused: return "refused";
    case DisconnectReason::Failed: return "failed";
    case DisconnectReason::TimedOut: return "timed out";
    case DisconnectReason::Dropped: return "dropped";
    case DisconnectReason::Malformed: return "malformed";
  }
  return "?";
}

namespace {

void ApplyToData(ModelData& root, const Record& record) {
  if (ModelData* target = root.Find(record.path.steps)) target->Apply(record);
}

}  // namespace

RoomClient::RoomClient() : clock_(config_.maxClockSlew) {
  limits_.maxText = config_.maxTextBytes;
}

RoomClient::~RoomClient() = default;

void RoomClient::Configure(RoomClientConfig config) {
  config.Validate();
  config_ = config;
  limits_.maxText = config_.maxTextBytes;
  clock_ = RoomClock(config_.maxClockSlew);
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
  ending_ = true;
  if (state_ != State::Idle) End(DisconnectReason::Wanted, "room client destroyed");
}

void RoomClient::DebugLog(const std::string& message) const {
  if (debugLogging_) LogInfo("RoomClient: " + message);
}

// --- connection ----------------------------------------------------------------------------------

void RoomClient::Connect(const std::string& roomName, RoomConnectOptions options) {
  if (ending_) {
    LogError("RoomClient::Connect : the room client is being destroyed");
    return;
  }
  if (state_ != State::Idle) Disconnect();
  ++attempt_;
  room_ = roomName;
  options_ = std::move(options);
  attemptStarted_ = localTime_;
  lastHeard_ = localTime_;
  state_ = State::Connecting;
  DebugLog("connecting to '" + roomName + "'");
  if (roomName.empty() || roomName.size() > MAX_ROOM_NAME_BYTES) {
    pendingFailure_ = "room name must have 1 to " + std::to_string(MAX_ROOM_NAME_BYTES) + " bytes";
    return;
  }
  transport_ = RoomService::Current().MakeTransport();
  if (!transport_) {
    pendingFailure_ = "no room transport on this device";
    return;
  }
  if (!options_.ticketProvider) options_.ticketProvider = RoomService::Current().TicketProvider();
  if (!options_.ticketProvider) {
    StartAttempt();
    return;
  }
  state_ = State::AwaitingTicket;
  ticket_ = std::make_shared<TicketState>();
  std::weak_ptr<TicketState> weak = ticket_;
  try {
    options_.ticketProvider(roomName, [weak](JoinTicketResult result) {
      if (auto state = weak.lock()) {
        std::lock_guard lock(state->mutex);
        if (state->done) return;
        state->done = true;
        state->result = std::move(result);
      }
    });
  } catch (const std::exception& error) {
    pendingFailure_ = std::string("join ticket provider threw: ") + error.what();
  }
}

void RoomClient::StartAttempt() {
  std::string ticket;
  if (ticket_) ticket = ticket_->result.ticket;
  ticket_.reset();
  if (ticket.size() > MAX_TICKET_BYTES) {
    pendingFailure_ = "join ticket longer than " + std::to_string(MAX_TICKET_BYTES) + " bytes";
    return;
  }
  state_ = State::Connecting;
  transport_->Open();
  helloSent_ = localTime_;
  SendRaw(Delivery::Reliable, EncodeHello(room_, ticket));
  transport_->Flush();
}

void RoomClient::Disconnect() {
  if (state_ == State::Idle) return;
  End(DisconnectReason::Wanted, "disconnected");
}

void RoomClient::SimulateUnwantedDisconnection() {
  if (state_ == State::Idle) return;
  End(DisconnectReason::Dropped, "simulated loss of the connection");
}

void RoomClient::End(DisconnectReason reason, const std::string& message) {
  if (state_ == State::Idle) return;
  const bool wasConnected = state_ == State::Connected;
  if (transport_) {
    if (reason == DisconnectReason::Wanted && state_ != State::AwaitingTicket) {
      SendRaw(Delivery::Reliable, EncodeBye());
      transport_->Flush();
    }
    transport_->Close();
    transport_.reset();
  }
  state_ = State::Idle;
  ticket_.reset();
  pendingFailure_.clear();

  std::vector<std::uint64_t> ids;
  for (auto& [id, record] : objects_) ids.push_back(id);
  for (auto id : ids) RemoveObject(id);
  // Scene views keep their last model, detached.
  for (auto& binding : bindings_) binding->sink = nullptr;
  bindings_.clear();
  views_.clear();
  unboundViews_.clear();
  out_.clear();
  inFlight_.clear();
  dirty_.clear();
  unsettled_.clear();
  batch_.clear();
  snapshot_.clear();
  inBatch_ = false;
  nextSequence_ = 1;
  clientId_ = NO_CLIENT;
  clock_.Reset();
  roomTime_ = -1;

  const std::string text = "RoomClient: left '" + room_ + "' (" + ToString(reason) + "): " + message;
  if (reason == DisconnectReason::Wanted)
    DebugLog(text);
  else if (Device::TryCurrent())
    LogWarning(text);
  OnDisconnected.Invoke(*this, DisconnectInfo{reason, message, wasConnected});
}

void RoomClient::Tick(double unscaledDt) {
  if (unscaledDt > 0) localTime_ += unscaledDt;
  if (state_ == State::Idle) return;
  if (!pendingFailure_.empty()) {
    const std::string reason = std::move(pendingFailure_);
    pendingFailure_.clear();
    End(DisconnectReason::Failed, reason);
    return;
  }
  if (state_ == State::AwaitingTicket) {
    bool done = false;
    JoinTicketResult result;
    {
      std::lock_guard lock(ticket_->mutex);
      done = ticket_->done;
      result = ticket_->result;
    }
    if (!done) {
      if (localTime_ - attemptStarted_ > config_.connectTimeout)
        End(DisconnectReason::Failed, "no join ticket in time");
      return;
    }
    if (!result.ok) {
      End(DisconnectReason::Refused,
          "no join ticket: " + (result.reason.empty() ? std::string("refused") : result.reason));
      return;
    }
    StartAttempt();
    if (!pendingFailure_.empty()) return;
  }

  events_.clear();
  transport_->Poll(events_);
  const std::uint64_t attempt = attempt_;
  // A callback may end this attempt and start another: what is left belongs to the old one.
  std::vector<TransportEvent> events = std::move(events_);
  events_.clear();
  for (auto& event : events) {
    if (state_ == State::Idle || attempt != attempt_) return;
    switch (event.kind) {
      case TransportEvent::Kind::Connected: break;
      case TransportEvent::Kind::Disconnected:
        End(state_ == State::Connected ? DisconnectReason::Dropped : DisconnectReason::Failed,
            "transport closed: " + event.reason);
        return;
      case TransportEvent::Kind::Data: {
        ++stats_.messagesReceived;
        stats_.bytesReceived += event.bytes.size();
        lastHeard_ = localTime_;
        Message message;
        try {
          message = DecodeServerMessage(event.bytes, limits_);
        } catch (const WireError& error) {
          End(DisconnectReason::Malformed, std::string("malformed message from the server: ") + error.what());
          return;
        }
        HandleMessage(message);
        break;
      }
    }
  }
  if (state_ == State::Idle || attempt != attempt_) return;

  if (state_ != State::Connected && localTime_ - attemptStarted_ > config_.connectTimeout) {
    End(DisconnectReason::Failed, "no answer from the room server in time");
    return;
  }
  if (state_ == State::Connected && localTime_ - lastHeard_ > config_.peerTimeout) {
    End(DisconnectReason::TimedOut, "the room server was silent for " + std::to_string(config_.peerTimeout) + " s");
    return;
  }
  if ((state_ == State::Connected || state_ == State::Joining) && localTime_ >= nextPing_) {
    SendRaw(Delivery::Unreliable, EncodePing(localTime_));
    nextPing_ = localTime_ + config_.pingInterval;
  }
  if (state_ == State::Connected) roomTime_ = clock_.Advance(localTime_);
}

double RoomClient::GetCurrentRoomTime() const {
  return state_ == State::Connected ? roomTime_ : -1;
}

float RoomClient::GetRoomPing() const {
  return state_ == State::Connected ? static_cast<float>(clock_.SmoothedRoundTrip()) : -1.0f;
}

void RoomClient::HandleMessage(const Message& message) {
  switch (message.kind) {
    case MessageKind::Welcome:
      if (state_ != State::Connecting) return End(DisconnectReason::Malformed, "welcome out of turn");
      clientId_ = message.clientId;
      state_ = State::Joining;
      clock_.Reset();
      clock_.AddSample(helloSent_, localTime_, message.roomTime);
      snapshot_.clear();
      inBatch_ = false;
      DebugLog("welcomed as client " + std::to_string(clientId_));
      break;
    case MessageKind::Stream:
      for (const auto& record : message.records) {
        HandleStreamRecord(record);
        if (state_ == State::Idle) return;
      }
      break;
    case MessageKind::ServerUnreliable:
      if (state_ != State::Connected) return;
      for (const auto& entry : message.entries) ApplyUnreliable(entry);
      break;
    case MessageKind::Pong:
      if (state_ != State::Connected && state_ != State::Joining) return;
      // A pong must answer a ping of this attempt.
      if (message.clientTime < attemptStarted_ || message.clientTime > localTime_) return;
      clock_.AddSample(message.clientTime, localTime_, message.roomTime);
      break;
    case MessageKind::Close:
      End(state_ == State::Connected ? DisconnectReason::Dropped : DisconnectReason::Refused,
          "closed by the room server: " + message.reason);
      break;
    default: break;
  }
}

void RoomClient::HandleStreamRecord(Record record) {
  if (state_ == State::Joining) {
    if (record.kind == RecordKind::SnapshotEnd)
      FinishSnapshot();
    else
      snapshot_.push_back(std::move(record));
    return;
  }
  if (state_ != State::Connected) return End(DisconnectReason::Malformed, "room state before the welcome");
  if (inBatch_) {
    if (record.kind == RecordKind::BatchEnd) {
      inBatch_ = false;
      std::vector<Record> batch = std::move(batch_);
      batch_.clear();
      ApplyBatch(batch);
    } else if (record.kind == RecordKind::BatchBegin || record.kind == RecordKind::SnapshotEnd) {
      End(DisconnectReason::Malformed, "batch inside a batch");
    } else {
      batch_.push_back(std::move(record));
    }
    return;
  }
  if (record.kind == RecordKind::BatchBegin) {
    inBatch_ = true;
    return;
  }
  ApplyLoose(record);
}

void RoomClient::FinishSnapshot() {
  std::vector<PendingSpawn> spawns;
  std::map<std::uint64_t, std::size_t> index;
  unboundViews_.clear();
  for (const auto& record : snapshot_) {
    switch (record.kind) {
      case RecordKind::ViewCreate: unboundViews_.try_emplace(static_cast<std::uint32_t>(record.key)); break;
      case RecordKind::Spawn:
        index[record.spawn.objectId] = spawns.size();
        spawns.push_back({record.spawn, std::vector<ModelData>(record.spawn.modelCount)});
        break;
      case RecordKind::Set:
      case RecordKind::AddChild:
      case RecordKind::RemoveChild: {
        const ModelPath& path = record.path;
        if (path.scope == Scope::View) {
          auto view = unboundViews_.find(static_cast<std::uint32_t>(path.id));
          if (view != unboundViews_.end()) ApplyToData(view->second, record);
        } else if (auto found = index.find(path.id); found != index.end()) {
          PendingSpawn& pending = spawns[found->second];
          if (path.model == 0 && record.kind == RecordKind::Set) {
            if (auto* meta = std::get_if<MetaValue>(&record.value)) pending.spawn.meta = *meta;
          } else if (path.model >= 1 && path.model <= pending.models.size()) {
            ApplyToData(pending.models[path.model - 1], record);
          }
        }
        break;
      }
      default: break;
    }
  }
  snapshot_.clear();
  state_ = State::Connected;
  lastHeard_ = localTime_;
  nextPing_ = localTime_;
  roomTime_ = clock_.Advance(localTime_);
  for (auto& pending : spawns) CreateRemoteObject(pending);
  BindViews();
  DebugLog("joined '" + room_ + "' with " + std::to_string(objects_.size()) + " objects");
  OnConnected.Invoke(*this);
}

// --- applying the room's changes -----------------------------------------------------------------

ReplicatedModel* RoomClient::FindModel(const ModelPath& path) const {
  ReplicatedModel* model = nullptr;
  if (path.scope == Scope::Object) {
    auto found = objects_.find(path.id);
    if (found == objects_.end()) return nullptr;
    if (path.model == 0) {
      model = found->second.objectModel.get();
    } else if (path.model <= found->second.models.size()) {
      model = found->second.models[path.model - 1].get();
    }
  } else {
    if (path.model != 0 || path.id > 0xFFFFFFFFu) return nullptr;
    auto found = views_.find(static_cast<std::uint32_t>(path.id));
    if (found == views_.end()) return nullptr;
    model = found->second.model.get();
  }
  for (const auto& step : path.steps) {
    if (!model) return nullptr;
    CollectionBase* collection = model->FindCollection(step.collection);
    if (!collection) return nullptr;
    model = collection->FindChild(step.key);
  }
  return model;
}

ModelData* RoomClient::FindUnboundView(const ModelPath& path) {
  if (path.scope != Scope::View || path.id > 0xFFFFFFFFu) return nullptr;
  auto found = unboundViews_.find(static_cast<std::uint32_t>(path.id));
  return found == unboundViews_.end() ? nullptr : found->second.Find(path.steps);
}

void RoomClient::ApplyBatch(std::vector<Record>& records) {
  // A spawn takes the values its creator wrote in the same frame, so the copy starts with them.
  std::vector<PendingSpawn> spawns;
  std::map<std::uint64_t, std::size_t> index;
  std::vector<char> consumed(records.size(), 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Record& record = records[i];
    if (record.kind == RecordKind::Spawn) {
      index[record.spawn.objectId] = spawns.size();
      spawns.push_back({record.spawn, std::vector<ModelData>(record.spawn.modelCount)});
      continue;
    }
    if (record.kind == RecordKind::Destroy) index.erase(record.key);
    const bool modelChange =
        record.kind == RecordKind::Set || record.kind == RecordKind::AddChild || record.kind == RecordKind::RemoveChild;
    if (!modelChange || record.path.scope != Scope::Object) continue;
    auto found = index.find(record.path.id);
    if (found == index.end()) continue;
    PendingSpawn& pending = spawns[found->second];
    if (record.path.model == 0) {
      if (auto* meta = std::get_if<MetaValue>(&record.value); meta && record.kind == RecordKind::Set)
        pending.spawn.meta = *meta;
      consumed[i] = 1;
    } else if (record.path.model <= pending.models.size()) {
      ApplyToData(pending.models[record.path.model - 1], record);
      consumed[i] = 1;
    }
  }

  std::size_t nextSpawn = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (consumed[i]) continue;
    const Record& record = records[i];
    if (record.kind == RecordKind::Spawn) {
      CreateRemoteObject(spawns[nextSpawn++]);
      continue;
    }
    if (record.kind != RecordKind::Set) {
      ApplyRecord(record);
      continue;
    }
    // A run of changes to one model applies in the model's declared order, if it has one.
    std::size_t end = i + 1;
    while (end < records.size() && !consumed[end] && records[end].kind == RecordKind::Set &&
           records[end].path == record.path)
      ++end;
    ReplicatedModel* model = end - i > 1 ? FindModel(record.path) : nullptr;
    if (model && model->HasApplyOrder()) {
      std::vector<std::size_t> order;
      for (std::size_t k = i; k < end; ++k) order.push_back(k);
      auto rank = [&](std::size_t k) {
        PropertyBase* property = model->FindProperty(records[k].property);
        return property && property->Options().applyOrder >= 0 ? property->Options().applyOrder : INT_MAX;
      };
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
      for (std::size_t k : order) ApplyRecord(records[k]);
    } else {
      for (std::size_t k = i; k < end; ++k) ApplyRecord(records[k]);
    }
    i = end - 1;
  }
}

void RoomClient::ApplyRecord(const Record& record) {
  switch (record.kind) {
    case RecordKind::Destroy: RemoveObject(record.key); break;
    case RecordKind::Set: {
      ReplicatedModel* model = FindModel(record.path);
      if (!model) {
        if (ModelData* data = FindUnboundView(record.path)) data->Apply(record);
        return;
      }
      PropertyBase* property = record.property == 0 ? model->Meta() : model->FindProperty(record.property);
      if (!property) {
        ++stats_.unknownProperties;
        return;
      }
      if (record.unreliable) {
        if (record.sequence <= property->lastServerSequence) {
          ++stats_.staleUnreliable;
          return;
        }
        property->lastServerSequence = record.sequence;
      }
      property->ReceiveRemote(record.value);
      break;
    }
    case RecordKind::AddChild:
    case RecordKind::RemoveChild: {
      ReplicatedModel* model = FindModel(record.path);
      if (!model) {
        if (ModelData* data = FindUnboundView(record.path)) data->Apply(record);
        return;
      }
      CollectionBase* collection = model->FindCollection(record.property);
      if (!collection || (record.kind == RecordKind::AddChild && collection->Kind() != record.collection)) {
        ++stats_.unknownProperties;
        return;
      }
      if (record.kind == RecordKind::AddChild)
        collection->ReceiveAdd(record.key, nullptr);
      else
        collection->ReceiveRemove(record.key);
      break;
    }
    case RecordKind::ViewCreate:
      if (record.key <= 0xFFFFFFFFu && !views_.contains(static_cast<std::uint32_t>(record.key)))
        unboundViews_.try_emplace(static_cast<std::uint32_t>(record.key));
      break;
    case RecordKind::Spawn: {
      PendingSpawn pending{record.spawn, std::vector<ModelData>(record.spawn.modelCount)};
      CreateRemoteObject(pending);
      break;
    }
    default: break;
  }
}

void RoomClient::ApplyLoose(const Record& record) {
  switch (record.kind) {
    case RecordKind::Ack:
      while (!inFlight_.empty() && inFlight_.front().sequence <= record.sequence) {
        InFlight write = std::move(inFlight_.front());
        inFlight_.pop_front();
        SettleInFlight(write, record.counter);
      }
      break;
    case RecordKind::Refused: {
      ++stats_.serverRefusals;
      for (auto& write : inFlight_) {
        if (write.sequence != record.sequence) continue;
        write.refused = true;
        if (record.hasValue) write.refusedValue = record.value;
      }
      LogWarning("RoomClient: the room server refused write " + std::to_string(record.sequence));
      break;
    }
    default: ApplyRecord(record); break;
  }
}

void RoomClient::SettleInFlight(const InFlight& write, std::uint64_t counter) {
  switch (write.kind) {
    case RecordKind::Set: {
      auto model = write.model.lock();
      if (!model) return;
      PropertyBase* property = write.property == 0 ? model->Meta() : model->FindProperty(write.property);
      if (!property) return;
      property->inFlight = std::max(0, property->inFlight - 1);
      if (!write.refused)
        property->SetServerValue(write.written);
      else if (write.refusedValue)
        property->SetServerValue(*write.refusedValue);
      if (write.settle) property->lastServerSequence = std::max(property->lastServerSequence, counter);
      if (property->inFlight == 0) property->ShowServerValue();
      break;
    }
    case RecordKind::Spawn:
      if (write.refused) {
        LogWarning("RoomClient: the room refused object " + std::to_string(write.key) + "; destroying the local copy");
        RemoveObject(write.key);
      }
      break;
    case RecordKind::AddChild: {
      auto model = write.model.lock();
      if (!model) return;
      if (CollectionBase* collection = model->FindCollection(write.property))
        collection->Settle(write.key, write.refused);
      break;
    }
    default: break;
  }
}

void RoomClient::ApplyUnreliable(const UnreliableEntry& entry) {
  ReplicatedModel* model = FindModel(entry.path);
  if (!model) {
    if (ModelData* data = FindUnboundView(entry.path)) {
      Record record;
      record.kind = RecordKind::Set;
      record.property = entry.property;
      record.value = entry.value;
      record.unreliable = true;
      record.sequence = entry.sequence;
      data->Apply(record);
    }
    return;
  }
  PropertyBase* property = entry.property == 0 ? nullptr : model->FindProperty(entry.property);
  if (!property) {
    ++stats_.unknownProperties;
    return;
  }
  if (entry.sequence <= property->lastServerSequence) {
    ++stats_.staleUnreliable;
    return;
  }
  property->lastServerSequence = entry.sequence;
  property->ReceiveRemote(entry.value);
}

// --- networked objects ---------------------------------------------------------------------------

Ref<SceneObject> RoomClient::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                         NetworkInstantiateOptions options) {
  Engine& engine = GetSceneObject().GetEngine();
  if (state_ != State::Connected) {
    LogError("RoomClient::Instantiate : '" + templateName + "' needs a room");
    return {};
  }
  if (templateName.empty() || templateName.size() > MAX_TEMPLATE_NAME_BYTES || !engine.HasTemplate(templateName)) {
    LogError("RoomClient::Instantiate : no template named '" + templateName + "'");
    return {};
  }
  SpawnInfo spawn;
  spawn.objectId = (static_cast<std::uint64_t>(clientId_) << 32) | ++objectCounter_;
  spawn.templateName = templateName;
  spawn.position = position;
  spawn.rotation = rotation;
  spawn.meta.owner = options.ownedByClient.value_or(false) ? clientId_ : NO_CLIENT;
  if (options.preventOwnershipTakeover.value_or(false)) spawn.meta.flags |= PREVENT_TAKEOVER;
  if (options.destroyWhenOwnerLeaves.value_or(false)) spawn.meta.flags |= DESTROY_WHEN_OWNER_LEAVES;
  if (options.destroyWhenLastClientLeaves.value_or(true)) spawn.meta.flags |= DESTROY_WHEN_LAST_CLIENT_LEAVES;
  return BuildObject(spawn, nullptr, true);
}

void RoomClient::CreateRemoteObject(PendingSpawn& pending) {
  if (objects_.contains(pending.spawn.objectId)) return;
  if (!GetSceneObject().GetEngine().HasTemplate(pending.spawn.templateName)) {
    LogError("RoomClient: the room holds a '" + pending.spawn.templateName + "' this device has no template for");
    return;
  }
  BuildObject(pending.spawn, &pending.models, false);
}

Ref<SceneObject> RoomClient::BuildObject(const SpawnInfo& spawn, std::vector<ModelData>* data, bool fresh) {
  Engine& engine = GetSceneObject().GetEngine();
  ObjectRecord record;
  record.spawn = spawn;
  record.objectModel = std::make_shared<ObjectModel>();
  record.objectModel->meta.Initialise(spawn.meta);
  auto objectBinding =
      std::make_shared<ModelBinding>(ModelBinding{this, {Scope::Object, spawn.objectId, 0, {}}, nullptr, fresh});
  record.objectModel->Bind(objectBinding);
  bindings_.push_back(objectBinding);
  std::weak_ptr<RoomClient> self = std::static_pointer_cast<RoomClient>(shared_from_this());

  InstantiateOptions instantiate;
  instantiate.position = spawn.position;
  instantiate.rotation = spawn.rotation;
  instantiate.beforeWake = [&](SceneObject& root) {
    auto networked = root.GetComponent<NetworkedObject>();
    if (!networked) networked = root.AddComponent<NetworkedObject>();
    networked->Attach(self, spawn.objectId, spawn.templateName, record.objectModel);
    record.component = networked;
    auto components = root.GetComponentsInChildren<ReplicatedComponentBase>(true);
    for (std::size_t i = 0; i < components.size(); ++i) {
      auto model = components[i]->CreateModel();
      auto binding = std::make_shared<ModelBinding>(
          ModelBinding{this,
                       {Scope::Object, spawn.objectId, static_cast<std::uint32_t>(i + 1), {}},
                       &record.objectModel->meta,
                       fresh});
      model->Bind(binding);
      bindings_.push_back(binding);
      if (data && i < data->size()) model->ApplyInitial((*data)[i]);
      record.models.push_back(std::move(model));
      record.components.push_back(components[i]);
    }
  };
  Ref<SceneObject> object = engine.Instantiate(spawn.templateName, std::move(instantiate));
  if (!object) {
    objectBinding->sink = nullptr;
    return {};
  }
  if (data && data->size() != record.models.size())
    LogWarning("RoomClient: '" + spawn.templateName + "' has " + std::to_string(record.models.size()) +
               " replicated components where the room has " + std::to_string(data->size()) + " models");
  record.object = object;
  record.spawn.modelCount = static_cast<std::uint32_t>(record.models.size());
  const std::uint64_t id = spawn.objectId;
  ObjectRecord& stored = objects_[id] = std::move(record);

  if (fresh) {
    Record create;
    create.kind = RecordKind::Spawn;
    create.spawn = stored.spawn;
    Queue(create, nullptr, 0, false, InFlight{.kind = RecordKind::Spawn, .key = id});
    // Models with their own meta start with their object's owner.
    for (auto& model : stored.models) {
      if (MetaModel* meta = model->Meta()) {
        meta->Initialise({spawn.meta.owner, static_cast<std::uint8_t>(spawn.meta.flags & PREVENT_TAKEOVER)});
        QueueSet(*model, *meta, meta->Current());
      }
    }
  }
  DebugLog((fresh ? "created " : "received ") + spawn.templateName + " " + std::to_string(id));
  // Copies: a callback may destroy the object and end the record.
  auto components = stored.components;
  auto models = stored.models;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (!components[i]) continue;
    try {
      components[i]->BindModel(models[i], fresh);
    } catch (const std::exception& error) {
      LogException(error, components[i]->TypeName() + " model replaced");
    }
  }
  return object;
}

void RoomClient::RemoveObject(std::uint64_t id, bool immediate) {
  auto found = objects_.find(id);
  if (found == objects_.end()) return;
  ObjectRecord record = std::move(found->second);
  objects_.erase(found);
  if (record.objectModel && record.objectModel->Binding()) record.objectModel->Binding()->sink = nullptr;
  for (auto& model : record.models) {
    if (model->Binding()) model->Binding()->sink = nullptr;
  }
  std::erase_if(bindings_, [](const std::shared_ptr<ModelBinding>& binding) { return binding->sink == nullptr; });
  if (record.component) record.component->Detach();
  if (!record.object) return;
  if (immediate)
    GetSceneObject().GetEngine().DestroyImmediate(record.object);
  else
    GetSceneObject().GetEngine().Destroy(record.object);
}

void RoomClient::Destroy(const Ref<SceneObject>& object, bool immediate) {
  Ref<NetworkedObject> networked = object ? object->GetComponent<NetworkedObject>() : Ref<NetworkedObject>();
  if (!networked || !objects_.contains(networked->ObjectId())) {
    ++stats_.repeatedDestroys;
    if (object) GetSceneObject().GetEngine().Destroy(object);
    return;
  }
  const std::uint64_t id = networked->ObjectId();
  if (state_ == State::Connected) {
    Record destroy;
    destroy.kind = RecordKind::Destroy;
    destroy.key = id;
    QueueUntracked(destroy);
  }
  RemoveObject(id, immediate);
}

void RoomClient::NetworkedObjectDestroyed(std::uint64_t objectId, const NetworkedObject* component) {
  auto found = objects_.find(objectId);
  if (found == objects_.end() || found->second.component.Get() != component) return;
  if (state_ == State::Connected) {
    Record destroy;
    destroy.kind = RecordKind::Destroy;
    destroy.key = objectId;
    QueueUntracked(destroy);
  }
  RemoveObject(objectId);
}

std::vector<Ref<SceneObject>> RoomClient::NetworkedObjects() const {
  std::vector<Ref<SceneObject>> objects;
  for (auto& [id, record] : objects_) {
    if (record.object) objects.push_back(record.object);
  }
  return objects;
}

// --- scene views ---------------------------------------------------------------------------------

void RoomClient::OnSceneLoaded(Scene&) {
  if (state_ == State::Connected) BindViews();
}

void RoomClient::BindViews() {
  std::vector<Ref<ReplicatedComponentBase>> found;
  GetSceneObject().GetEngine().ForEachObject([&](SceneObject& object) {
    for (auto& component : object.GetComponents<ReplicatedComponentBase>()) {
      if (component->viewId && !component->GetComponentInParent<NetworkedObject>()) found.push_back(component);
    }
  });
  for (auto& component : found) BindView(component);
}

void RoomClient::BindView(const Ref<ReplicatedComponentBase>& component) {
  if (!component) return;
  const std::uint32_t id = *component->viewId;
  if (auto found = views_.find(id); found != views_.end()) {
    ViewRecord& view = found->second;
    if (std::find(view.components.begin(), view.components.end(), component) != view.components.end()) return;
    auto probe = component->CreateModel();
    const ReplicatedModel& probed = *probe;
    const ReplicatedModel& held = *view.model;
    if (typeid(probed) != typeid(held)) {
      LogError("RoomClient: scene view " + std::to_string(id) + " is bound to a " + view.model->ModelName() +
               ", not a " + probe->ModelName());
      return;
    }
    view.components.push_back(component);
    component->BindModel(view.model, view.model->IsFresh());
    return;
  }
  auto model = component->CreateModel();
  bool fresh = true;
  if (auto data = unboundViews_.find(id); data != unboundViews_.end()) {
    model->ApplyInitial(data->second);
    unboundViews_.erase(data);
    fresh = false;
  }
  auto binding = std::make_shared<ModelBinding>(ModelBinding{this, {Scope::View, id, 0, {}}, nullptr, fresh});
  model->Bind(binding);
  bindings_.push_back(binding);
  views_[id] = ViewRecord{model, {component}};
  if (fresh) {
    Record create;
    create.kind = RecordKind::ViewCreate;
    create.key = id;
    QueueUntracked(create);
    if (MetaModel* meta = model->Meta()) QueueSet(*model, *meta, meta->Current());
  }
  try {
    component->BindModel(model, fresh);
  } catch (const std::exception& error) {
    LogException(error, component->TypeName() + " model replaced");
  }
}

// --- outgoing ------------------------------------------------------------------------------------

void RoomClient::CheckValue(const PropertyBase& property, const Value& value) {
  if (auto* text = std::get_if<std::string>(&value); text && text->size() > config_.maxTextBytes)
    throw OversizedMessageError(std::string(property.Model().ModelName()) + "." + property.Name() + ": text of " +
                                std::to_string(text->size()) + " bytes is above the limit of " +
                                std::to_string(config_.maxTextBytes));
}

void RoomClient::Queue(Record record, const ReplicatedModel* model, std::uint32_t property, bool coalescible,
                       InFlight write) {
  WireWriter writer;
  WriteRecord(writer, record);
  auto bytes = writer.Take();
  if (bytes.size() + 16 > config_.maxMessageBytes)
    throw OversizedMessageError("room record of " + std::to_string(bytes.size()) + " bytes does not fit a message of " +
                                std::to_string(config_.maxMessageBytes));
  write.sequence = nextSequence_++;
  out_.push_back({std::move(bytes), write.sequence, model, property, coalescible});
  inFlight_.push_back(std::move(write));
}

void RoomClient::QueueUntracked(const Record& record) {
  Queue(record, nullptr, 0, false, InFlight{.kind = record.kind});
}

void RoomClient::QueueSet(ReplicatedModel& model, PropertyBase& property, const Value& value) {
  Record record;
  record.kind = RecordKind::Set;
  if (!model.PathOf(record.path)) return;
  record.property = property.Id();
  record.value = value;
  // A value rewritten before anything else was queued travels once, at its latest; booleans
  // never merge, so a toggle stays two changes.
  const bool coalescible = property.Id() != 0 && !std::holds_alternative<bool>(value);
  if (coalescible && !out_.empty() && out_.back().coalescible && out_.back().model == &model &&
      out_.back().property == property.Id()) {
    WireWriter writer;
    WriteRecord(writer, record);
    out_.back().bytes = writer.Take();
    inFlight_.back().written = value;
    return;
  }
  Queue(
      record, &model, property.Id(), coalescible,
      InFlight{.kind = RecordKind::Set, .model = model.weak_from_this(), .property = property.Id(), .written = value});
  ++property.inFlight;
}

void RoomClient::MarkUnreliable(ReplicatedModel& model, PropertyBase& property) {
  if (property.unreliableDirty) return;
  property.unreliableDirty = true;
  dirty_.push_back({model.weak_from_this(), property.Id()});
}

void RoomClient::QueueOwnershipRequest(ReplicatedModel& model) {
  Record record;
  record.kind = RecordKind::OwnershipRequest;
  if (!model.PathOf(record.path)) return;
  QueueUntracked(record);
}

std::uint64_t RoomClient::NextSetKey() {
  return (static_cast<std::uint64_t>(clientId_) << 32) | ++setKeyCounter_;
}

void RoomClient::QueueAddChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) {
  Record record;
  record.kind = RecordKind::AddChild;
  if (!parent.PathOf(record.path)) return;
  record.property = collection.Id();
  record.collection = collection.Kind();
  record.key = key;
  Queue(record, nullptr, 0, false,
        InFlight{
            .kind = RecordKind::AddChild, .model = parent.weak_from_this(), .property = collection.Id(), .key = key});
}

void RoomClient::QueueRemoveChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) {
  Record record;
  record.kind = RecordKind::RemoveChild;
  if (!parent.PathOf(record.path)) return;
  record.property = collection.Id();
  record.key = key;
  QueueUntracked(record);
}

void RoomClient::Flush() {
  if (state_ != State::Connected || !transport_) return;
  // Unreliable values that stopped changing are sent once more, reliably, so every device ends on them.
  std::vector<DirtyProperty> stillMoving;
  for (auto& entry : unsettled_) {
    auto model = entry.model.lock();
    PropertyBase* property = model ? model->FindProperty(entry.property) : nullptr;
    if (!property || !model->IsBound()) continue;
    if (property->unreliableDirty) continue;  // re-listed when it is sent below
    property->unsettled = false;
    Record record;
    record.kind = RecordKind::Set;
    if (!model->PathOf(record.path)) continue;
    record.property = property->Id();
    record.value = property->Current();
    record.unreliable = true;
    record.sequence = property->lastSentSequence;
    Queue(record, model.get(), property->Id(), false,
          InFlight{.kind = RecordKind::Set,
                   .model = model,
                   .property = property->Id(),
                   .written = record.value,
                   .settle = true});
    ++property->inFlight;
  }
  unsettled_.clear();
  SendBatch();
  SendUnreliable();
  if (transport_) transport_->Flush();
}

void RoomClient::SendBatch() {
  if (out_.empty()) return;
  std::vector<std::pair<std::size_t, std::size_t>> parts;  // [begin, end)
  std::size_t begin = 0;
  std::size_t size = 0;
  for (std::size_t i = 0; i < out_.size(); ++i) {
    if (i > begin && size + out_[i].bytes.size() + 16 > config_.maxMessageBytes) {
      parts.emplace_back(begin, i);
      begin = i;
      size = 0;
    }
    size += out_[i].bytes.size();
  }
  parts.emplace_back(begin, out_.size());
  for (std::size_t p = 0; p < parts.size(); ++p) {
    WireWriter writer;
    WriteBatchHeader(writer, out_[parts[p].first].sequence, p + 1 == parts.size());
    for (std::size_t i = parts[p].first; i < parts[p].second; ++i) writer.Raw(out_[i].bytes);
    SendRaw(Delivery::Reliable, writer.Take());
  }
  DebugLog("sent a batch of " + std::to_string(out_.size()) + " changes");
  out_.clear();
}

void RoomClient::SendUnreliable() {
  if (dirty_.empty()) return;
  WireWriter writer;
  auto start = [&] {
    writer.Clear();
    WriteClientUnreliableHeader(writer, ++unreliableSequence_);
  };
  start();
  const std::size_t headerSize = writer.Size();
  for (auto& entry : dirty_) {
    auto model = entry.model.lock();
    PropertyBase* property = model ? model->FindProperty(entry.property) : nullptr;
    if (!property) continue;
    property->unreliableDirty = false;
    ModelPath path;
    if (!model->PathOf(path)) continue;
    WireWriter item;
    WriteClientEntry(item, path, property->Id(), property->Current());
    if (writer.Size() > headerSize && writer.Size() + item.Size() > config_.maxMessageBytes) {
      SendRaw(Delivery::Unreliable, writer.Take());
      start();
    }
    writer.Raw(item.Bytes());
    property->lastSentSequence = unreliableSequence_;
    property->unsettled = true;
    unsettled_.push_back(entry);
  }
  if (writer.Size() > headerSize) SendRaw(Delivery::Unreliable, writer.Take());
  dirty_.clear();
}

void RoomClient::SendRaw(Delivery delivery, std::vector<std::uint8_t> bytes) {
  if (!transport_) return;
  ++stats_.messagesSent;
  stats_.bytesSent += bytes.size();
  transport_->Send(delivery, std::move(bytes));
}

}  // namespace platform::room
