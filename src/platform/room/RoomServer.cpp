/*
 * Keeps the shared state of every room in memory and passes each accepted change on to the room's
 * other members. A tick reads the transport's events, decodes and applies client messages, takes
 * in finished admission checks, looks for timeouts now and then, and at the end sends what has
 * gathered in the connections' outboxes. A connection must say hello and be admitted before it has
 * a room; it then gets a welcome and a snapshot, and after that the changes as they are accepted.
 * Reliable writes come in numbered batches that end in an ack, while unreliable ones are checked
 * entry by entry and dropped when stale. All state belongs to the thread that calls Tick, except
 * the admission answers, which go through a queue with a mutex.
 */
#include "platform/room/RoomServer.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace platform::room {

// One node of a room's state tree: values by property id, plus collections whose children are
// nodes of the same type. Property 0 is reserved for the MetaValue that names the owner.
struct RoomServer::ModelState {
  struct Stored {
    Value value;
    bool unreliable = false;
    // Number from the room's unreliableCounter given to the last unreliable write, 0 if there was
    // none. Reliable writes leave it as it is.
    std::uint64_t serverSequence = 0;
    std::int32_t writer = NO_CLIENT;
    // Number of the last unreliable write in the writer's own counting, so it can only be compared
    // with later numbers of that same writer.
    std::uint64_t writerSequence = 0;
  };
  // The child is held by pointer because ModelState is still incomplete here; it also keeps a
  // child's address fixed when the vector around it grows.
  struct Child {
    std::uint64_t key = 0;
    std::unique_ptr<ModelState> model;
  };
  struct Collection {
    CollectionKind kind = CollectionKind::Set;
    std::vector<Child> children;  // acceptance order
  };
  // Sorted by property id: a model holds a few dozen and is read far more often than extended.
  std::vector<std::pair<std::uint32_t, Stored>> properties;
  std::map<std::uint32_t, Collection> collections;

  // The pointer lasts until the next AddProperty on this model, which may move the entries. With
  // ids 2, 5 and 9 stored, asking for 6 lands on 9, the ids differ and the result is null.
  Stored* FindProperty(std::uint32_t id) {
    auto found = LowerBound(id);
    return found != properties.end() && found->first == id ? &found->second : nullptr;
  }
  // The id must not be present yet: a second entry with the same id would be inserted in front of
  // the old one. Inserting at the lower bound keeps the order that the binary search needs.
  Stored& AddProperty(std::uint32_t id) { return properties.insert(LowerBound(id), {id, Stored{}})->second; }
  // Null both when property 0 is missing and when it holds some other type, so callers need one
  // test only.
  MetaValue* Meta() {
    Stored* found = FindProperty(0);
    return found ? std::get_if<MetaValue>(&found->value) : nullptr;
  }

 private:
  std::vector<std::pair<std::uint32_t, Stored>>::iterator LowerBound(std::uint32_t id) {
    return std::lower_bound(properties.begin(), properties.end(), id,
                            [](const auto& entry, std::uint32_t wanted) { return entry.first < wanted; });
  }
};

// One spawned object. Its models are addressed from 1 in a ModelPath, because model 0 stands for
// the object itself and its spawn meta.
struct RoomServer::ObjectState {
  // Position in the room's spawn order. The objects map is sorted by id, so the order of spawning
  // has to be kept apart from it.
  std::uint64_t order = 0;
  SpawnInfo spawn;
  std::vector<ModelState> models;
};

// The state one group of clients shares. It lives while it has members, and after that until the
// grace period runs out.
struct RoomServer::Room {
  std::string name;
  double created = 0;
  // Plain pointers into connections_. They stay valid because Drop calls Leave, which removes the
  // entry here, before it erases the connection.
  std::vector<Connection*> members;  // join order
  std::map<std::uint64_t, ObjectState> objects;
  std::map<std::uint32_t, ModelState> views;
  // Counts up only, so an id is not given out twice during the room's life. Object ids and set
  // keys carry the client id in their upper half and rely on this.
  std::int32_t nextClientId = 1;
  // One numbering for the accepted unreliable writes of all clients in the room, which puts the
  // writes of different clients into a single order.
  std::uint64_t unreliableCounter = 0;
  std::uint64_t nextOrder = 0;
  // Time at which the last member left, -1 while the room has members.
  double emptySince = -1;
};

// Encoded records or entries waiting to be sent, back to back, with where each one ends.
// Items are encoded straight into it: write one into `writer`, then call End.
struct RoomServer::Outbox {
  WireWriter writer;
  // End offsets, not lengths: items of 10 and 15 bytes give 10 and 25. FlushConnection cuts the
  // bytes into messages at these points only.
  std::vector<std::size_t> ends;

  void End() { ends.push_back(writer.Size()); }
  void Add(const Record& record) {
    WriteRecord(writer, record);
    End();
  }
  void AddAll(const Outbox& other) {
    // The other box counts from its own start, so its ends are shifted by what is already here:
    // with 30 bytes present, ends 10 and 25 become 40 and 55. The offset has to be taken before
    // the bytes are appended.
    const std::size_t offset = writer.Size();
    writer.Raw(other.writer.Bytes());
    for (std::size_t end : other.ends) ends.push_back(offset + end);
  }
  bool Empty() const { return ends.empty(); }
  void Clear() {
    writer.Clear();
    ends.clear();
  }
};

// All the server knows of one peer. The room stays null until admission, and the handlers for
// batches, unreliable writes and pings do nothing before that.
struct RoomServer::Connection {
  ConnectionId id = 0;
  Room* room = nullptr;
  std::int32_t clientId = NO_CLIENT;
  double opened = 0;
  double lastHeard = 0;
  bool said = false;  // any message handled yet
  // Set by the hello: the room asked for, the order hellos arrived in, the admitted player.
  std::string roomName;
  std::uint64_t helloOrder = 0;
  std::string player;
  std::uint64_t check = 0;  // the admission check awaited, 0 for none
  double checkStarted = 0;
  // Number of the next record to be applied. Records parked in `pending` are not counted in until
  // their batch is complete.
  std::uint64_t nextSequence = 1;
  // Parts of a batch whose final message has not arrived yet; nothing in here has touched the
  // room.
  std::vector<Record> pending;
  std::size_t pendingBytes = 0;
  // Two boxes, because the two kinds of delivery travel in separate messages.
  Outbox outRecords;
  Outbox outUnreliable;
  bool dirty = false;  // listed in dirty_ for this tick's flush
};

// Where admission callbacks leave their results. It is shared with each callback, so an answer
// that comes after the server is destroyed still has a live place to write to.
struct RoomServer::Answers {
  std::mutex mutex;
  std::vector<std::pair<std::uint64_t, AdmissionAnswer>> ready;
};

// What one client batch does: records for the others and answers for the sender.
struct RoomServer::Outcome {
  Outbox relay;  // encoded
  std::vector<Record> reply;
  // Children whose add lost to an earlier one: the batch's writes into them are refused too.
  std::vector<ModelPath> lostChildren;

  // True for the lost child itself and for anything below it: the lost steps must be a prefix of
  // the path. A lost (2,7) covers (2,7)(1,4) but not (2,8). The size test comes first so that
  // std::equal does not read past the shorter path.
  bool InsideLostChild(const ModelPath& path) const {
    for (const auto& lost : lostChildren) {
      if (lost.scope == path.scope && lost.id == path.id && lost.model == path.model &&
          lost.steps.size() <= path.steps.size() &&
          std::equal(lost.steps.begin(), lost.steps.end(), path.steps.begin()))
        return true;
    }
    return false;
  }
};

// The comma expression runs Validate on the parameter before it is moved into config_. The
// message, outcome and broadcast buffers are made once here and reused for each message and batch.
RoomServer::RoomServer(RoomServerConfig config, ServerTransport& transport)
    : config_((config.Validate(), std::move(config))),
      transport_(transport),
      log_("room-server"),
      answers_(std::make_shared<Answers>()),
      message_(std::make_unique<Message>()),
      outcome_(std::make_unique<Outcome>()),
      broadcast_(std::make_unique<Outbox>()) {
  limits_.maxText = config_.maxTextBytes;
}

RoomServer::~RoomServer() = default;

// An unknown room counts as empty; asking does not create it.
std::size_t RoomServer::ClientCount(const std::string& room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? 0 : found->second->members.size();
}

std::size_t RoomServer::ObjectCount(const std::string& room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? 0 : found->second->objects.size();
}

// Seconds since the room was created, or -1 if there is no such room.
double RoomServer::RoomTime(const std::string& room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? -1 : RoomTimeOf(*found->second);
}

double RoomServer::RoomTimeOf(const Room& room) const {
  return now_ - room.created;
}

// Creates the connection on first sight, so data that arrives without a Connected event still gets
// an entry. Entries are held by pointer, which lets rooms keep the address while the table grows.
RoomServer::Connection& RoomServer::ConnectionFor(ConnectionId id) {
  auto& slot = connections_[id];
  if (!slot) {
    slot = std::make_unique<Connection>();
    slot->id = id;
    slot->opened = now_;
    slot->lastHeard = now_;
  }
  return *slot;
}

void RoomServer::Tick(double now) {
  // Equal times are accepted. A smaller one would make the silence, timeout and grace differences
  // wrong, so it is thrown out before any state changes.
  if (now < now_) throw std::invalid_argument("RoomServer::Tick : time went back");
  now_ = now;
  inbox_.Clear();
  transport_.Poll(inbox_);
  for (std::size_t i = 0; i < inbox_.Size(); ++i) {
    const TransportInbox::Event event = inbox_[i];
    switch (event.kind) {
      case TransportEvent::Kind::Connected: ConnectionFor(event.connection); break;
      case TransportEvent::Kind::Disconnected:
        if (connections_.contains(event.connection)) {
          const std::string reason(event.reason);
          log_.Info("connection " + std::to_string(event.connection) + " closed by the transport: " + reason);
          Drop(event.connection, reason, false);
        }
        break;
      case TransportEvent::Kind::Data: {
        ++stats_.messagesIn;
        stats_.bytesIn += event.bytes.size();
        HandleData(ConnectionFor(event.connection), event.bytes);
        break;
      }
    }
  }

  // Runs after the inbox, so a hello whose callback answers at once is admitted in the same tick.
  ApplyAnswers();

  // Silence and empty rooms are looked for ten times a second, not every tick.
  if (now_ >= nextScan_) {
    // Counted from the current time and not from the planned one, so a long pause is followed by
    // one scan and not by a row of them.
    nextScan_ = now_ + SCAN_INTERVAL;
    Scan();
  }
  // Flushing in id order makes the order of sending independent of the order in which connections
  // were marked.
  std::sort(dirty_.begin(), dirty_.end());
  for (ConnectionId id : dirty_) {
    auto found = connections_.find(id);
    // A connection can be marked and then dropped within the same tick; its id is still in the
    // list.
    if (found == connections_.end()) continue;
    found->second->dirty = false;
    FlushConnection(*found->second);
  }
  dirty_.clear();
  transport_.Flush();
}

void RoomServer::Scan() {
  // Collected first and dropped afterwards, because Drop erases from the table this loop walks.
  std::vector<std::pair<ConnectionId, std::string>> silent;
  for (auto& [id, connection] : connections_) {
    const double quiet = now_ - connection->lastHeard;
    // While an admission answer is awaited, only the age of the check counts; the peer's silence
    // is not held against it.
    if (connection->check != 0) {
      if (now_ - connection->checkStarted > config_.admissionTimeout)
        silent.emplace_back(id, "no admission answer within " + std::to_string(config_.admissionTimeout) + " s");
    } else if (connection->room != nullptr && quiet > config_.peerTimeout) {
      silent.emplace_back(id, "timed out after " + std::to_string(config_.peerTimeout) + " s of silence");
    } else if (connection->room == nullptr && quiet > config_.helloTimeout) {
      silent.emplace_back(id, "no hello within " + std::to_string(config_.helloTimeout) + " s");
    }
  }
  // The table is unordered; drops happen in id order.
  std::sort(silent.begin(), silent.end());
  for (auto& [id, reason] : silent) {
    ++stats_.timeouts;
    log_.Warning("dropping connection " + std::to_string(id) + ": " + reason);
    Drop(id, reason, true);
  }

  for (auto it = rooms_.begin(); it != rooms_.end();) {
    Room& room = *it->second;
    // With a grace of 30 and the last member gone at 100, the room goes at the first scan at or
    // after 130. A client that joins before that finds the objects and views still there.
    if (room.members.empty() && now_ - room.emptySince >= config_.emptyRoomGrace) {
      log_.Info("room '" + room.name + "' discarded after its grace period");
      it = rooms_.erase(it);
    } else {
      ++it;
    }
  }
}

// The flag keeps an id from being listed once per queued record.
void RoomServer::MarkDirty(Connection& connection) {
  if (connection.dirty) return;
  connection.dirty = true;
  dirty_.push_back(connection.id);
}

void RoomServer::HandleData(Connection& connection, std::span<const std::uint8_t> bytes) {
  // Copied up front because several paths below drop the connection, after which the reference is
  // dead. For the same reason nothing follows the switch.
  const ConnectionId id = connection.id;
  // The one message object is reused, so its contents hold only until the next decode.
  Message& message = *message_;
  try {
    DecodeClientMessage(bytes, limits_, message);
  } catch (const WireError& error) {
    ++stats_.malformed;
    log_.Warning("malformed message from connection " + std::to_string(id) + ": " + error.what());
    Drop(id, std::string("malformed message: ") + error.what(), true);
    return;
  }
  if (!connection.said && message.kind != MessageKind::Hello) {
    // What a dropped client still had in flight, or a peer that skipped the hello.
    log_.Info("ignoring a message before hello from connection " + std::to_string(id));
    // Closed without a notice to the peer. Data handled after a drop in the same tick gets a fresh
    // connection from ConnectionFor and ends up here.
    Drop(id, "message before hello", false);
    return;
  }
  // Set only once the message has decoded and passed the hello test, so malformed bytes do not
  // count as a sign of life.
  connection.lastHeard = now_;
  switch (message.kind) {
    case MessageKind::Hello: HandleHello(connection, message); break;
    case MessageKind::Batch: HandleBatchPart(connection, message); break;
    case MessageKind::ClientUnreliable: HandleUnreliable(connection, message); break;
    case MessageKind::Ping:
      if (connection.room)
        Send(connection, Delivery::Unreliable, EncodePong(message.clientTime, RoomTimeOf(*connection.room)));
      break;
    case MessageKind::Bye:
      log_.Info("client " + std::to_string(connection.clientId) + " left");
      Drop(id, "left", false);
      break;
    default: break;
  }
}

void RoomServer::HandleHello(Connection& connection, const Message& message) {
  const ConnectionId id = connection.id;
  if (connection.said) {
    ++stats_.malformed;
    Drop(id, "second hello", true);
    return;
  }
  connection.said = true;
  connection.roomName = message.roomName;
  // Taken when the hello arrives and not when it is admitted, because admission answers may come
  // back in a different order.
  connection.helloOrder = nextHello_++;
  if (message.version != PROTOCOL_VERSION)
    return RefuseHello(connection, "protocol version " + std::to_string(message.version));
  if (message.roomName.empty()) return RefuseHello(connection, "empty room name");
  if (!config_.admission) return Admit(connection, {.admitted = true});
  // A number and not the connection id goes out with the check, so a late answer cannot be
  // mistaken for one meant for a later connection with the same id.
  const std::uint64_t check = nextCheck_++;
  connection.check = check;
  connection.checkStarted = now_;
  admitting_[check] = id;
  // The callback only queues the answer under the lock. It may therefore run on another thread, or
  // inside this very call, without touching rooms or connections.
  config_.admission(message.roomName, message.ticket, [answers = answers_, check](AdmissionAnswer answer) {
    std::lock_guard lock(answers->mutex);
    answers->ready.emplace_back(check, std::move(answer));
  });
}

void RoomServer::ApplyAnswers() {
  std::vector<std::pair<std::uint64_t, AdmissionAnswer>> ready;
  {
    std::lock_guard lock(answers_->mutex);
    // Swapped out so that the lock is not held while clients are admitted, which sends messages
    // and may drop others.
    ready.swap(answers_->ready);
  }
  for (auto& [check, answer] : ready) {
    auto awaited = admitting_.find(check);
    if (awaited == admitting_.end()) continue;  // answered twice, or its connection is gone
    const ConnectionId id = awaited->second;
    admitting_.erase(awaited);
    // The lookup cannot fail: Drop removes the admitting_ entry of a connection that is still
    // waiting, so an entry found here has a live connection.
    Connection& connection = *connections_.at(id);
    connection.check = 0;
    Admit(connection, std::move(answer));
  }
}

// Drops the connection, so the caller must return without using it again.
void RoomServer::RefuseHello(Connection& connection, const std::string& reason) {
  ++stats_.admissionsRefused;
  log_.Warning("refused connection " + std::to_string(connection.id) + " to '" + connection.roomName + "': " + reason);
  Drop(connection.id, reason, true);
}

// Makes an admitted connection a member. Members that are no longer allowed and older connections
// of the same player go first, then come the room, the client id, the welcome and the snapshot.
void RoomServer::Admit(Connection& connection, AdmissionAnswer answer) {
  if (!answer.admitted) return RefuseHello(connection, answer.reason.empty() ? "not admitted" : answer.reason);
  connection.player = std::move(answer.player);
  if (auto found = rooms_.find(connection.roomName); found != rooms_.end() && !connection.player.empty()) {
    // Listed first because Drop changes the member list. It also means that a refusal inside the
    // loop leaves all the other members in place.
    std::vector<std::pair<Connection*, bool>> leaving;  // member, replaced (else removed)
    for (Connection* member : found->second->members) {
      if (!answer.roomPlayers.empty() &&
          std::ranges::find(answer.roomPlayers, member->player) == answer.roomPlayers.end())
        leaving.emplace_back(member, false);
      else if (member->player == connection.player && member->helloOrder > connection.helloOrder)
        return RefuseHello(connection, "a newer connection of this player is in the room");
      else if (member->player == connection.player)
        leaving.emplace_back(member, true);
    }
    // Dropping the last member may discard the room: it is looked up again below.
    for (auto [member, replaced] : leaving) {
      ++(replaced ? stats_.replacedConnections : stats_.removedPlayers);
      const std::string reason =
          replaced ? "replaced by a newer connection of the same player" : "no longer one of the room's players";
      log_.Info("dropping client " + std::to_string(member->clientId) + " of '" + connection.roomName + "': " + reason);
      Drop(member->id, reason, true);
    }
  }
  auto& slot = rooms_[connection.roomName];
  if (!slot) {
    slot = std::make_unique<Room>();
    slot->name = connection.roomName;
    slot->created = now_;
    log_.Info("room '" + connection.roomName + "' created");
  }
  Room& room = *slot;
  // Checked after the drops above, so a player who reconnects to a full room takes over the place
  // of their old connection.
  if (room.members.size() >= config_.maxClientsPerRoom) return RefuseHello(connection, "room full");
  connection.room = &room;
  connection.clientId = room.nextClientId++;
  room.members.push_back(&connection);
  room.emptySince = -1;
  ++stats_.joins;
  log_.Info("client " + std::to_string(connection.clientId) + " joined '" + room.name + "'");
  // The welcome goes straight to the transport while the snapshot waits in the outbox until the
  // flush, so the client id is sent ahead of any record.
  Send(connection, Delivery::Reliable, EncodeWelcome(connection.clientId, RoomTimeOf(room)));
  SendSnapshot(room, connection);
}

// The whole room is encoded at once into the new member's outbox. Changes accepted later are
// appended behind it, so the client sees the state as of its joining and then each change in
// order.
void RoomServer::SendSnapshot(Room& room, Connection& connection) {
  for (auto& [viewId, model] : room.views) {
    Record create;
    create.kind = RecordKind::ViewCreate;
    create.key = viewId;
    QueueRecord(connection, create);
    ModelPath path{Scope::View, viewId, 0, {}};
    WriteModelSnapshot(model, path, connection);
  }
  std::vector<const std::pair<const std::uint64_t, ObjectState>*> ordered;
  for (auto& entry : room.objects) ordered.push_back(&entry);
  // Map order would be by id, and ids start with the client id: a late object of client 1 would
  // come before an early one of client 2.
  std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->second.order < b->second.order; });
  for (auto* entry : ordered) {
    Record spawn;
    spawn.kind = RecordKind::Spawn;
    spawn.spawn = entry->second.spawn;
    QueueRecord(connection, spawn);
    for (std::size_t i = 0; i < entry->second.models.size(); ++i) {
      ModelPath path{Scope::Object, entry->first, static_cast<std::uint32_t>(i + 1), {}};
      WriteModelSnapshot(entry->second.models[i], path, connection);
    }
  }
  Record end;
  end.kind = RecordKind::SnapshotEnd;
  QueueRecord(connection, end);
}

// Depth first: the values of a model, then each child's add followed by that child's contents, so
// the receiver has the child before anything is written into it.
void RoomServer::WriteModelSnapshot(const ModelState& model, ModelPath& path, Connection& connection) {
  for (const auto& [property, stored] : model.properties) {
    Record set;
    set.kind = RecordKind::Set;
    set.path = path;
    set.property = property;
    set.value = stored.value;
    set.unreliable = stored.unreliable;
    set.sequence = stored.serverSequence;
    QueueRecord(connection, set);
  }
  for (auto& [collectionId, collection] : model.collections) {
    for (auto& child : collection.children) {
      Record add;
      add.kind = RecordKind::AddChild;
      add.path = path;
      add.property = collectionId;
      add.collection = collection.kind;
      add.key = child.key;
      QueueRecord(connection, add);
      // One path is shared by the whole recursion. Each push is matched by a pop, so the caller
      // gets the path back as it was.
      path.steps.push_back({collectionId, child.key});
      WriteModelSnapshot(*child.model, path, connection);
      path.steps.pop_back();
    }
  }
}

// Takes one message of a batch. The room does not change until the message marked final is in, so
// a connection lost midway leaves no half batch behind.
void RoomServer::HandleBatchPart(Connection& connection, Message& message) {
  if (connection.room == nullptr) return;
  // Parked records have used up their numbers already: with 5 next to apply and 3 parked, this
  // message must begin at 8. A gap or a repeat drops the client.
  const std::uint64_t expected = connection.nextSequence + connection.pending.size();
  if (message.firstSequence != expected) {
    ++stats_.malformed;
    Drop(connection.id,
         "batch sequence " + std::to_string(message.firstSequence) + " where " + std::to_string(expected) + " was due",
         true);
    return;
  }
  for (const auto& record : message.records) {
    // A flat 16 is counted per record plus the length of any text. The sum runs over all parts of
    // the batch and is reset in ApplyBatch.
    connection.pendingBytes += 16;
    if (record.kind == RecordKind::Set) {
      if (auto* text = std::get_if<std::string>(&record.value)) connection.pendingBytes += text->size();
    }
  }
  if (connection.pendingBytes > config_.maxPendingBatchBytes) {
    ++stats_.malformed;
    Drop(connection.id, "batch larger than " + std::to_string(config_.maxPendingBatchBytes) + " bytes", true);
    return;
  }
  // Most batches come whole: apply them from the decoded message, without parking them.
  if (message.final && connection.pending.empty()) return ApplyBatch(connection, message.records);
  std::move(message.records.begin(), message.records.end(), std::back_inserter(connection.pending));
  if (message.final) ApplyBatch(connection, connection.pending);
}

// Applies a complete batch in order. A refused record does not stop the ones after it and still
// uses up its number.
void RoomServer::ApplyBatch(Connection& connection, const std::vector<Record>& records) {
  Room& room = *connection.room;
  Outcome& outcome = *outcome_;
  outcome.relay.Clear();
  outcome.reply.clear();
  outcome.lostChildren.clear();
  std::uint64_t sequence = connection.nextSequence;
  for (const auto& record : records) ApplyRecord(room, connection, record, sequence++, outcome);
  // Only now, since `records` may be this very vector.
  connection.pending.clear();
  connection.pendingBytes = 0;
  const std::uint64_t last = sequence - 1;
  connection.nextSequence = sequence;

  // The sender is left out of the relay; it gets its refusals and the ack instead.
  if (!outcome.relay.Empty())
    Broadcast(room, connection.clientId, outcome.relay, static_cast<std::uint64_t>(connection.clientId));
  for (auto& reply : outcome.reply) QueueRecord(connection, reply);
  // The ack covers refused and stale records too, and comes after the refusals that belong to it.
  // An empty first batch gives 0 here and is not acked.
  if (last >= 1) {
    Record ack;
    ack.kind = RecordKind::Ack;
    ack.sequence = last;
    // Read after the batch has been applied, so it includes the numbers handed out to the batch's
    // own unreliable writes.
    ack.counter = room.unreliableCounter;
    QueueRecord(connection, ack);
  }
}

// Queues the refusal in the outcome and leaves the connection open. `current` is the value the
// server holds, sent along so the client can return to it; null when there is none.
void RoomServer::Refuse(Connection& sender, Outcome& outcome, std::uint64_t sequence, const std::string& reason,
                        const Value* current) {
  ++stats_.refusedWrites;
  log_.Warning("refused write " + std::to_string(sequence) + " of client " + std::to_string(sender.clientId) + " in '" +
               sender.room->name + "': " + reason);
  Record refused;
  refused.kind = RecordKind::Refused;
  refused.sequence = sequence;
  if (current) {
    refused.hasValue = true;
    refused.value = *current;
  }
  outcome.reply.push_back(std::move(refused));
}

// Walks from a view or an object model down the path's steps, and gives null as soon as a part is
// missing. The pointer is good only until the object, view or child is removed.
RoomServer::ModelState* RoomServer::FindModel(Room& room, const ModelPath& path) {
  ModelState* model = nullptr;
  if (path.scope == Scope::View) {
    if (path.model != 0) return nullptr;
    auto found = room.views.find(static_cast<std::uint32_t>(path.id));
    if (found == room.views.end()) return nullptr;
    model = &found->second;
  } else {
    auto found = room.objects.find(path.id);
    // Object models count from 1: with two models, 1 and 2 are valid, while 0 and 3 are not.
    if (found == room.objects.end() || path.model == 0 || path.model > found->second.models.size()) return nullptr;
    model = &found->second.models[path.model - 1];
  }
  for (const auto& step : path.steps) {
    auto collection = model->collections.find(step.collection);
    if (collection == model->collections.end()) return nullptr;
    ModelState* next = nullptr;
    for (auto& child : collection->second.children) {
      if (child.key == step.key) next = child.model.get();
    }
    if (next == nullptr) return nullptr;
    model = next;
  }
  return model;
}

// Only top levels have a meta: the object itself (model 0), one of its models, or a view. A path
// with steps gives null.
MetaValue* RoomServer::FindMeta(Room& room, const ModelPath& path) {
  if (!path.steps.empty()) return nullptr;
  if (path.scope == Scope::Object && path.model == 0) {
    auto found = room.objects.find(path.id);
    return found == room.objects.end() ? nullptr : &found->second.spawn.meta;
  }
  ModelState* model = FindModel(room, path);
  return model ? model->Meta() : nullptr;
}

// Says who may write at a path; NO_CLIENT means any member. Steps are ignored, so nested children
// follow their top model. For an object owned by 2, a model whose meta says 5 belongs to 5 and a
// model without a meta belongs to 2. A meta that says NO_CLIENT opens its model even though the
// object has an owner.
std::int32_t RoomServer::EffectiveOwner(Room& room, const ModelPath& path) {
  // The top model's meta decides; an object model without one falls back to the object's.
  std::int32_t owner = NO_CLIENT;
  ModelState* top = nullptr;
  if (path.scope == Scope::Object) {
    auto found = room.objects.find(path.id);
    if (found == room.objects.end()) return NO_CLIENT;
    owner = found->second.spawn.meta.owner;
    if (path.model != 0 && path.model <= found->second.models.size()) top = &found->second.models[path.model - 1];
  } else if (path.model == 0) {
    auto found = room.views.find(static_cast<std::uint32_t>(path.id));
    if (found != room.views.end()) top = &found->second;
  }
  if (top) {
    if (MetaValue* meta = top->Meta()) owner = meta->owner;
  }
  return owner;
}

void RoomServer::ApplyRecord(Room& room, Connection& sender, const Record& record, std::uint64_t sequence,
                             Outcome& outcome) {
  const std::int32_t client = sender.clientId;
  const bool modelChange =
      record.kind == RecordKind::Set || record.kind == RecordKind::AddChild || record.kind == RecordKind::RemoveChild;
  // Without this, writes meant for the child that lost would land in the child that won, since
  // both have the same path.
  if (modelChange && outcome.InsideLostChild(record.path))
    return Refuse(sender, outcome, sequence, "the entry at " + ToString(record.path) + " lost to an earlier add");
  switch (record.kind) {
    case RecordKind::Spawn: {
      const SpawnInfo& spawn = record.spawn;
      // The upper 32 bits of an object id must be the sender's client id. Client 3 may use
      // 12884901895, which is 3 * 2^32 + 7. This keeps clients from choosing the same id.
      if (static_cast<std::int64_t>(spawn.objectId >> 32) != client)
        return Refuse(sender, outcome, sequence, "spawn under another client's id " + std::to_string(spawn.objectId));
      if (room.objects.contains(spawn.objectId))
        return Refuse(sender, outcome, sequence, "object " + std::to_string(spawn.objectId) + " exists");
      if (room.objects.size() >= config_.maxObjectsPerRoom)
        return Refuse(sender, outcome, sequence, "room object limit");
      if (spawn.templateName.empty()) return Refuse(sender, outcome, sequence, "spawn without a template name");
      if (spawn.meta.owner != NO_CLIENT && spawn.meta.owner != client)
        return Refuse(sender, outcome, sequence, "spawn owned by another client");
      ObjectState& object = room.objects[spawn.objectId];
      object.order = room.nextOrder++;
      object.spawn = spawn;
      // The models start out empty and without a meta, so until one is written the object's owner
      // decides.
      object.models.resize(spawn.modelCount);
      outcome.relay.Add(record);
      return;
    }
    case RecordKind::Destroy: {
      if (room.objects.erase(record.key) == 0) {
        // Two clients may destroy the same object at about the same time; the second one is
        // counted and not refused.
        ++stats_.repeatedDestroys;
        return;
      }
      outcome.relay.Add(record);
      return;
    }
    case RecordKind::Set: return ApplySet(room, sender, record, sequence, outcome);
    case RecordKind::AddChild: {
      ModelState* parent = FindModel(room, record.path);
      if (!parent) return Refuse(sender, outcome, sequence, "no model at " + ToString(record.path));
      const std::int32_t owner = EffectiveOwner(room, record.path);
      if (owner != NO_CLIENT && owner != client)
        return Refuse(sender, outcome, sequence, "model owned by client " + std::to_string(owner));
      // Set keys carry the client id like object ids do. Dictionary keys are plain 32-bit values,
      // so two clients can pick the same one and the first add wins.
      if (record.collection == CollectionKind::Set && static_cast<std::int64_t>(record.key >> 32) != client)
        return Refuse(sender, outcome, sequence, "set entry under another client's key");
      if (record.collection == CollectionKind::Dictionary && record.key > 0xFFFFFFFFu)
        return Refuse(sender, outcome, sequence, "dictionary key above 32 bits");
      auto [it, inserted] = parent->collections.try_emplace(record.property);
      auto& collection = it->second;
      // The first add fixes the kind of the collection for later ones.
      if (inserted) collection.kind = record.collection;
      if (collection.kind != record.collection)
        return Refuse(sender, outcome, sequence, "collection kind differs at " + ToString(record.path));
      for (auto& child : collection.children) {
        if (child.key != record.key) continue;
        ModelPath lost = record.path;
        lost.steps.push_back({record.property, record.key});
        // Remembered for the rest of this batch, so that writes below this path are refused as
        // well.
        outcome.lostChildren.push_back(std::move(lost));
        return Refuse(sender, outcome, sequence, "key " + std::to_string(record.key) + " exists");
      }
      if (collection.children.size() >= config_.maxChildrenPerCollection)
        return Refuse(sender, outcome, sequence, "collection limit");
      collection.children.push_back({record.key, std::make_unique<ModelState>()});
      outcome.relay.Add(record);
      return;
    }
    case RecordKind::RemoveChild: {
      ModelState* parent = FindModel(room, record.path);
      // A removal whose parent, collection or key is already gone has nothing left to do, so it is
      // neither refused nor relayed.
      if (!parent) return;
      const std::int32_t owner = EffectiveOwner(room, record.path);
      if (owner != NO_CLIENT && owner != client)
        return Refuse(sender, outcome, sequence, "model owned by client " + std::to_string(owner));
      auto collection = parent->collections.find(record.property);
      if (collection == parent->collections.end()) return;
      auto& children = collection->second.children;
      auto found = std::find_if(children.begin(), children.end(), [&](auto& c) { return c.key == record.key; });
      if (found == children.end()) return;
      children.erase(found);
      outcome.relay.Add(record);
      return;
    }
    case RecordKind::ViewCreate: {
      const auto viewId = static_cast<std::uint32_t>(record.key);
      // Several clients may create the same view; the first creates it and the others pass without
      // a refusal.
      if (room.views.contains(viewId)) return;
      if (room.views.size() >= config_.maxViewsPerRoom) return Refuse(sender, outcome, sequence, "room view limit");
      room.views[viewId];
      outcome.relay.Add(record);
      return;
    }
    case RecordKind::OwnershipRequest:
      return ApplyOwnership(room, sender, record.path, client, sequence, true, outcome);
    default:
      ++stats_.malformed;
      return Refuse(sender, outcome, sequence,
                    "record kind " + std::to_string(static_cast<int>(record.kind)) + " is not sent by clients");
  }
}

// Decides changes of owner, both for explicit requests (`request` true) and for writes to property
// 0. A client can take ownership for itself or give up its own, but not assign it to another
// client. A request is answered with the resulting meta either way; a write is answered only when
// refused.
void RoomServer::ApplyOwnership(Room& room, Connection& sender, const ModelPath& path, std::int32_t wanted,
                                std::uint64_t sequence, bool request, Outcome& outcome, const MetaValue* initial) {
  const std::int32_t client = sender.clientId;
  MetaValue* meta = FindMeta(room, path);
  if (!meta && initial && path.steps.empty() && !(path.scope == Scope::Object && path.model == 0)) {
    // A model's meta comes into being with the first write of it, right after its creation.
    ModelState* model = FindModel(room, path);
    // The new meta must leave the model free or owned by the sender. Otherwise this falls through
    // to the refusal below.
    if (model && !model->FindProperty(0) && (initial->owner == NO_CLIENT || initial->owner == client)) {
      model->AddProperty(0).value = *initial;
      Record set;
      set.kind = RecordKind::Set;
      set.path = path;
      set.property = 0;
      set.value = *initial;
      outcome.relay.Add(set);
      return;
    }
  }
  if (!meta) return Refuse(sender, outcome, sequence, "no meta model at " + ToString(path));
  auto answer = [&](const MetaValue& value) {
    Record set;
    set.kind = RecordKind::Set;
    set.path = path;
    set.property = 0;
    set.value = value;
    return set;
  };
  bool granted = false;
  std::string reason;
  if (wanted == client) {
    if (meta->owner == client) {
      // Already the owner: granted, but nothing has changed, so nothing is relayed.
      granted = true;
    } else if (meta->owner == NO_CLIENT || !meta->Has(PREVENT_TAKEOVER)) {
      // Only the owner field of an existing meta changes; its flags stay. If client 2 owns it
      // without PREVENT_TAKEOVER and client 5 asks, the owner becomes 5 and the others are told.
      granted = true;
      meta->owner = client;
      outcome.relay.Add(answer(*meta));
    } else {
      reason = "owned by client " + std::to_string(meta->owner) + " with takeover prevented";
    }
  } else if (wanted == NO_CLIENT) {
    if (meta->owner == client) {
      meta->owner = NO_CLIENT;
      outcome.relay.Add(answer(*meta));
      granted = true;
    } else if (meta->owner == NO_CLIENT) {
      granted = true;
    } else {
      reason = "cannot clear the ownership of client " + std::to_string(meta->owner);
    }
  } else {
    reason = "cannot give ownership to client " + std::to_string(wanted);
  }
  if (request) {
    if (!granted) {
      ++stats_.refusedWrites;
      log_.Info("ownership request of client " + std::to_string(client) + " refused: " + reason);
    }
    outcome.reply.push_back(answer(*meta));
    return;
  }
  if (!granted) {
    const Value current = *meta;
    Refuse(sender, outcome, sequence, reason, &current);
  }
}

// Writes one property from a batch. The tests run before AddProperty, so a refused write leaves no
// empty property behind.
void RoomServer::ApplySet(Room& room, Connection& sender, const Record& record, std::uint64_t sequence,
                          Outcome& outcome) {
  const std::int32_t client = sender.clientId;
  if (record.property == 0 && std::holds_alternative<MetaValue>(record.value))
    return ApplyOwnership(room, sender, record.path, std::get<MetaValue>(record.value).owner, sequence, false, outcome,
                          &std::get<MetaValue>(record.value));
  if (std::holds_alternative<MetaValue>(record.value) || record.property == 0)
    return Refuse(sender, outcome, sequence, "property 0 holds the meta model only");
  ModelState* model = FindModel(room, record.path);
  if (!model) return Refuse(sender, outcome, sequence, "no model at " + ToString(record.path));
  ModelState::Stored* found = model->FindProperty(record.property);
  // Points into the model and is used only for the refusals, before AddProperty can move the
  // entries.
  const Value* current = found ? &found->value : nullptr;
  const std::int32_t owner = EffectiveOwner(room, record.path);
  if (owner != NO_CLIENT && owner != client)
    return Refuse(sender, outcome, sequence,
                  "property " + std::to_string(record.property) + " of " + ToString(record.path) +
                      " is owned by client " + std::to_string(owner),
                  current);
  // The first write settles the type of a property; later writes must match it.
  if (current && !SameKind(*current, record.value))
    return Refuse(sender, outcome, sequence,
                  std::string("property holds ") + ValueTypeName(TypeOf(*current)) + ", not " +
                      ValueTypeName(TypeOf(record.value)),
                  current);
  if (!current && model->properties.size() >= config_.maxPropertiesPerModel)
    return Refuse(sender, outcome, sequence, "model property limit at " + ToString(record.path));
  auto& stored = found ? *found : model->AddProperty(record.property);
  // An unreliable message may have overtaken this batch. If this client's write 12 is already
  // stored, record 11 is skipped without a refusal, while 12 itself is applied. Numbers of another
  // writer are not compared.
  if (record.unreliable && stored.writer == client && record.sequence < stored.writerSequence) {
    ++stats_.staleUnreliable;
    return;
  }
  stored.writer = client;
  stored.unreliable = record.unreliable;
  stored.value = record.value;
  // Reliable values are relayed as they came; order is given by the reliable stream, so they need
  // no number from the room.
  if (!record.unreliable) return outcome.relay.Add(record);
  stored.writerSequence = record.sequence;
  stored.serverSequence = ++room.unreliableCounter;
  Record relay = record;
  // Receivers get the room's number in place of the sender's, since the numbers of different
  // senders cannot be compared with each other.
  relay.sequence = stored.serverSequence;
  outcome.relay.Add(relay);
}

// Applies entries one at a time, so a refused one does not affect the rest. Refusals are counted
// and logged, but the sender gets no reply.
void RoomServer::HandleUnreliable(Connection& connection, const Message& message) {
  if (connection.room == nullptr) return;
  Room& room = *connection.room;
  const std::int32_t client = connection.clientId;
  for (const auto& entry : message.entries) {
    ModelState* model = FindModel(room, entry.path);
    const std::int32_t owner = model ? EffectiveOwner(room, entry.path) : NO_CLIENT;
    std::string refusal;
    if (!model) {
      refusal = "no model at " + ToString(entry.path);
    } else if (entry.property == 0 || std::holds_alternative<MetaValue>(entry.value)) {
      refusal = "property 0 holds the meta model only";
    } else if (owner != NO_CLIENT && owner != client) {
      refusal = "owned by client " + std::to_string(owner);
    }
    ModelState::Stored* found = nullptr;
    if (refusal.empty()) {
      found = model->FindProperty(entry.property);
      if (found && !SameKind(found->value, entry.value)) refusal = "type differs";
      if (!found && model->properties.size() >= config_.maxPropertiesPerModel) refusal = "model property limit";
    }
    if (!refusal.empty()) {
      ++stats_.refusedWrites;
      log_.Info("unreliable write of client " + std::to_string(client) + " refused: " + refusal);
      continue;
    }
    auto& stored = found ? *found : model->AddProperty(entry.property);
    // The entries of a message share one sequence, so a second entry for the same property in the
    // same message counts as stale.
    if (stored.writer == client && message.sequence <= stored.writerSequence && stored.unreliable) {
      ++stats_.staleUnreliable;
      continue;
    }
    stored.value = entry.value;
    stored.unreliable = true;
    stored.writer = client;
    stored.writerSequence = message.sequence;
    stored.serverSequence = ++room.unreliableCounter;
    UnreliableEntry relay{entry.path, entry.property, stored.serverSequence, entry.value};
    for (Connection* member : room.members) {
      if (member == &connection) continue;
      WriteServerEntry(member->outUnreliable.writer, relay);
      member->outUnreliable.End();
      MarkDirty(*member);
    }
  }
}

void RoomServer::QueueRecord(Connection& connection, const Record& record) {
  connection.outRecords.Add(record);
  MarkDirty(connection);
}

// Sends a group of records to the members, framed by a begin and an end record. `origin` is the
// client whose batch caused it, or 0 for the changes made when a client leaves.
void RoomServer::Broadcast(Room& room, std::int32_t except, const Outbox& records, std::uint64_t origin) {
  Outbox& batch = *broadcast_;
  batch.Clear();
  Record begin;
  begin.kind = RecordKind::BatchBegin;
  begin.key = origin;
  batch.Add(begin);
  // The group is encoded once and its bytes are copied to each member, which saves encoding it
  // anew for each of them.
  batch.AddAll(records);
  Record end;
  end.kind = RecordKind::BatchEnd;
  batch.Add(end);
  for (Connection* member : room.members) {
    if (member->clientId == except) continue;
    member->outRecords.AddAll(batch);
    MarkDirty(*member);
  }
}

// Goes to the transport at once and past the outboxes, so what is sent here overtakes records that
// still wait for the flush.
void RoomServer::Send(Connection& connection, Delivery delivery, std::span<const std::uint8_t> bytes) {
  ++stats_.messagesOut;
  stats_.bytesOut += bytes.size();
  transport_.Send(connection.id, delivery, bytes);
}

// Packs queued items into messages without splitting an item. A batch may be spread over several
// messages, which is why it has begin and end records.
void RoomServer::FlushConnection(Connection& connection) {
  auto pack = [&](Outbox& box, MessageKind kind, Delivery delivery) {
    if (box.Empty()) return;
    std::size_t from = 0;
    while (from < box.ends.size()) {
      // As many whole items as fit (at least one).
      const std::size_t begin = from == 0 ? 0 : box.ends[from - 1];
      // The 1 in the loop test is the kind byte. With a limit of 100 and ends 40, 90 and 120, the
      // first message takes two items (91 bytes) and the next starts at 90. An item above the
      // limit goes out alone.
      std::size_t to = from + 1;
      while (to < box.ends.size() && box.ends[to] - begin + 1 <= config_.maxMessageBytes) ++to;
      const std::size_t end = box.ends[to - 1];
      outgoing_.Clear();
      outgoing_.U8(static_cast<std::uint8_t>(kind));
      outgoing_.Raw(box.writer.Bytes().data() + begin, end - begin);
      Send(connection, delivery, outgoing_.Bytes());
      from = to;
    }
    box.Clear();
  };
  pack(connection.outRecords, MessageKind::Stream, Delivery::Reliable);
  pack(connection.outUnreliable, MessageKind::ServerUnreliable, Delivery::Unreliable);
}

// Takes a client out of its room and settles what it owned. Does nothing for a connection that was
// not admitted.
void RoomServer::Leave(Connection& connection) {
  Room* roomPointer = connection.room;
  if (roomPointer == nullptr) return;
  Room& room = *roomPointer;
  connection.room = nullptr;
  // Removed before the broadcast, so the leaver is not sent the effects of its own departure.
  std::erase(room.members, &connection);
  const std::int32_t leaver = connection.clientId;

  Outbox changes;
  auto clearMeta = [&](MetaValue& meta, ModelPath path) {
    meta.owner = NO_CLIENT;
    Record set;
    set.kind = RecordKind::Set;
    set.path = std::move(path);
    set.property = 0;
    set.value = meta;
    changes.Add(set);
  };
  // The ids are copied out because objects are erased during the walk; the sort makes the changes
  // go out in spawn order.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> ordered;  // order, id
  for (auto& [id, object] : room.objects) ordered.emplace_back(object.order, id);
  std::sort(ordered.begin(), ordered.end());
  for (auto [order, id] : ordered) {
    ObjectState& object = room.objects.at(id);
    // The object's own meta decides here. An object whose models alone belong to the leaver stays,
    // and those models become free.
    if (object.spawn.meta.owner == leaver && object.spawn.meta.Has(DESTROY_WHEN_OWNER_LEAVES)) {
      Record destroy;
      destroy.kind = RecordKind::Destroy;
      destroy.key = id;
      changes.Add(destroy);
      room.objects.erase(id);
      continue;
    }
    if (object.spawn.meta.owner == leaver) clearMeta(object.spawn.meta, {Scope::Object, id, 0, {}});
    for (std::size_t i = 0; i < object.models.size(); ++i) {
      MetaValue* meta = object.models[i].Meta();
      if (meta && meta->owner == leaver) clearMeta(*meta, {Scope::Object, id, static_cast<std::uint32_t>(i + 1), {}});
    }
  }
  for (auto& [viewId, model] : room.views) {
    MetaValue* meta = model.Meta();
    if (meta && meta->owner == leaver) clearMeta(*meta, {Scope::View, viewId, 0, {}});
  }
  if (!room.members.empty()) {
    if (!changes.Empty()) Broadcast(room, NO_CLIENT, changes, 0);
    return;
  }
  // Nobody is left to be told, so these objects go without a record. The rest stay for whoever
  // joins within the grace period.
  std::erase_if(room.objects, [](auto& entry) { return entry.second.spawn.meta.Has(DESTROY_WHEN_LAST_CLIENT_LEAVES); });
  room.emptySince = now_;
  if (config_.emptyRoomGrace <= 0) {
    log_.Info("room '" + room.name + "' discarded: empty");
    rooms_.erase(room.name);
  }
}

// The one way a connection ends. The reference held by the caller is dead afterwards; a second
// call for the same id does nothing.
void RoomServer::Drop(ConnectionId id, const std::string& reason, bool tellPeer) {
  auto found = connections_.find(id);
  if (found == connections_.end()) return;
  Connection& connection = *found->second;
  if (connection.check != 0) admitting_.erase(connection.check);
  if (tellPeer) {
    // Waiting records are thrown away, since the close notice is sent at once and nothing is
    // flushed after it.
    connection.outRecords.Clear();
    connection.outUnreliable.Clear();
    Send(connection, Delivery::Reliable, EncodeClose(reason));
  }
  // Must come before the erase, because the room still holds a pointer to this connection.
  Leave(connection);
  transport_.Close(id);
  connections_.erase(found);
}

}  // namespace platform::room
