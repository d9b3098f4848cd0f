/*
 * Measures room replication from two sides: the bytes one client sends and receives, and the time
 * the server needs for a tick with up to 10,000 rooms. The first benchmark runs real clients on
 * two harness devices, changes their models each frame and reads the client's byte counters. The
 * second has no clients at all: it encodes hellos, spawns and changes itself, puts them in a
 * transport's inbox and times only the server's Tick. Both finish joining and spawning before
 * their measured loop, since changes need an object to land on.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/room/ReplicatedComponent.h"
#include "platform/room/ReplicatedModel.h"
#include "platform/room/RoomClient.h"
#include "platform/room/RoomServer.h"
#include "platform/room/TransportInbox.h"
#include "platform/sim/DuoHarness.h"

namespace {

using namespace platform;
using namespace platform::room;

constexpr PropertyOptions FAST{.reliability = Reliability::Unreliable};

// 20 reliable and 10 unreliable floats.
class BusyModel : public ReplicatedModel {
  ROOM_MODEL(BusyModel)
  ROOM_META();
  // The last number identifies the property and must be unique in the model. RoomServerTick writes
  // its records by such numbers: 1 to 4 are r1 to r4 here, 21 and 22 are u1 and u2.
  ROOM_PROPERTY(float, r1, 1);
  ROOM_PROPERTY(float, r2, 2);
  ROOM_PROPERTY(float, r3, 3);
  ROOM_PROPERTY(float, r4, 4);
  ROOM_PROPERTY(float, r5, 5);
  ROOM_PROPERTY(float, r6, 6);
  ROOM_PROPERTY(float, r7, 7);
  ROOM_PROPERTY(float, r8, 8);
  ROOM_PROPERTY(float, r9, 9);
  ROOM_PROPERTY(float, r10, 10);
  ROOM_PROPERTY(float, r11, 11);
  ROOM_PROPERTY(float, r12, 12);
  ROOM_PROPERTY(float, r13, 13);
  ROOM_PROPERTY(float, r14, 14);
  ROOM_PROPERTY(float, r15, 15);
  ROOM_PROPERTY(float, r16, 16);
  ROOM_PROPERTY(float, r17, 17);
  ROOM_PROPERTY(float, r18, 18);
  ROOM_PROPERTY(float, r19, 19);
  ROOM_PROPERTY(float, r20, 20);
  ROOM_PROPERTY(float, u1, 21, FAST);
  ROOM_PROPERTY(float, u2, 22, FAST);
  ROOM_PROPERTY(float, u3, 23, FAST);
  ROOM_PROPERTY(float, u4, 24, FAST);
  ROOM_PROPERTY(float, u5, 25, FAST);
  ROOM_PROPERTY(float, u6, 26, FAST);
  ROOM_PROPERTY(float, u7, 27, FAST);
  ROOM_PROPERTY(float, u8, 28, FAST);
  ROOM_PROPERTY(float, u9, 29, FAST);
  ROOM_PROPERTY(float, u10, 30, FAST);

  void WriteAll(float value) {
    for (auto* property : {&r1,  &r2,  &r3,  &r4,  &r5,  &r6, &r7, &r8, &r9, &r10, &r11, &r12, &r13, &r14, &r15,
                           &r16, &r17, &r18, &r19, &r20, &u1, &u2, &u3, &u4, &u5,  &u6,  &u7,  &u8,  &u9,  &u10})
      property->Set(value);
  }
};

class BusyView : public ReplicatedComponent<BusyModel> {};

class TickedClient : public RoomClient {
 public:
  int ExecutionOrder() const override { return -1000; }
  void Update() override { Tick(GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime()); }
};

// Two devices of one room, each owning an object whose 30 properties change every frame.
void RoomBytesPerClient(benchmark::State& state) {
  sim::HarnessConfig config;
  config.install = [](Device& device) {
    device.GetEngine().RegisterTemplate("Busy", [](SceneObject& root) { root.AddComponent<BusyView>(); });
    device.GetEngine().RegisterScene("Room", [](Scene&) { SceneObject::Create("Room")->AddComponent<TickedClient>(); });
  };
  config.startScene = "Room";
  sim::DuoHarness harness(config);
  // Both lists are indexed by device, entry 0 belonging to device 0; the loops below rely on it.
  std::vector<Ref<TickedClient>> clients;
  std::vector<BusyModel*> models;
  for (int i = 0; i < 2; ++i) {
    harness.On(i, [&](Device& device) {
      clients.push_back(device.GetEngine().FindObjectOfType<TickedClient>());
      clients.back()->Connect("BENCH#1");
    });
  }
  harness.StepUntil([&] { return clients[0]->IsConnected() && clients[1]->IsConnected(); }, 5, "both join");
  for (int i = 0; i < 2; ++i) {
    harness.On(i, [&](Device&) {
      auto object = clients[static_cast<std::size_t>(i)]->Instantiate("Busy", {}, Quaternion::Identity(),
                                                                      {.ownedByClient = true});
      models.push_back(object->GetComponent<BusyView>()->Model());
    });
  }
  // Lets the join and spawn traffic pass, so that the counts taken next start from steady
  // replication.
  harness.StepFor(1);
  const auto sentBefore = clients[0]->Stats().bytesSent;
  const auto receivedBefore = clients[0]->Stats().bytesReceived;
  // The harness's own clock. The byte rates divide by it, so 90,000 bytes over 10 of its seconds
  // report 9,000 however long the machine took; the frames counter is a rate over the benchmark's
  // measured time instead.
  const double startTime = harness.Now();
  float value = 1;
  for (auto _ : state) {
    // Gives all properties a new value each frame. A float counts by 1 exactly only up to
    // 16,777,216, after which adding 1 would change nothing.
    value += 1;
    for (int i = 0; i < 2; ++i) harness.On(i, [&](Device&) { models[static_cast<std::size_t>(i)]->WriteAll(value); });
    harness.Step();
  }
  const double seconds = harness.Now() - startTime;
  state.counters["up_bytes_per_s"] = static_cast<double>(clients[0]->Stats().bytesSent - sentBefore) / seconds;
  state.counters["down_bytes_per_s"] =
      static_cast<double>(clients[0]->Stats().bytesReceived - receivedBefore) / seconds;
  state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RoomBytesPerClient)->Unit(benchmark::kMicrosecond);

// A transport the benchmark fills directly: no network model in the way.
class DirectTransport : public ServerTransport {
 public:
  TransportInbox inbox;
  std::uint64_t sent = 0;
  void Send(ConnectionId, Delivery, std::span<const std::uint8_t> bytes) override { sent += bytes.size(); }
  void Close(ConnectionId) override {}
  // Copies, as a socket transport copies out of its packets.
  void Poll(TransportInbox& out) override {
    out.AddAll(inbox);
    // Delivers each message once; without this, a later Poll would hand over the earlier ones
    // again.
    inbox.Clear();
  }
};

// Server cost of one tick with N rooms of two clients; each client sends per tick one batch of
// 4 reliable changes and one unreliable message of 2 values into its own object.
void RoomServerTick(benchmark::State& state) {
  const auto rooms = static_cast<std::size_t>(state.range(0));
  DirectTransport transport;
  RoomServerConfig config;
  // The clock passed to Tick grows by 1/60 a tick, so no client comes near this limit during a
  // run.
  config.peerTimeout = 1e9;
  RoomServer server(config, transport);
  double now = 0;
  const std::size_t clients = rooms * 2;
  for (std::size_t c = 0; c < clients; ++c) {
    // Neighbours share a room: clients 0 and 1 join ROOM0#1, clients 2 and 3 join ROOM1#1.
    // Connection ids start at 1.
    transport.inbox.AddData(static_cast<ConnectionId>(c + 1), Delivery::Reliable,
                            EncodeHello("ROOM" + std::to_string(c / 2) + "#1", ""));
  }
  server.Tick(now += 1.0 / 60);
  std::vector<std::uint64_t> nextSequence(clients, 1);
  // The high 32 bits hold the client's number in its room, 1 or 2, and the low bits its first
  // object: client 0 gets 0x100000001 and client 1 gets 0x200000001. Ids repeat from room to room,
  // so client 2 has the same one as client 0.
  auto objectOf = [](std::size_t c) { return (static_cast<std::uint64_t>(c % 2 + 1) << 32) | 1; };
  for (std::size_t c = 0; c < clients; ++c) {
    WireWriter writer;
    // A batch header carries the sequence of its first record, and each record uses up one. The
    // spawn takes 1, so the batches of four changes below start at 2, 6, 10 and so on.
    WriteBatchHeader(writer, nextSequence[c]++, true);
    Record spawn;
    spawn.kind = RecordKind::Spawn;
    spawn.spawn = {objectOf(c), "Busy", {}, {}, {static_cast<std::int32_t>(c % 2 + 1), 0}, 1};
    WriteRecord(writer, spawn);
    transport.inbox.AddData(static_cast<ConnectionId>(c + 1), Delivery::Reliable, writer.Bytes());
  }
  server.Tick(now += 1.0 / 60);
  float value = 0;
  std::uint64_t unreliableSequence = 0;
  // Reused, so that building the inputs allocates nothing per message.
  WireWriter batch;
  WireWriter fast;
  for (auto _ : state) {
    state.PauseTiming();
    value += 1;
    ++unreliableSequence;
    for (std::size_t c = 0; c < clients; ++c) {
      const ModelPath path{Scope::Object, objectOf(c), 1, {}};
      batch.Clear();
      WriteBatchHeader(batch, nextSequence[c], true);
      for (std::uint32_t property = 1; property <= 4; ++property) {
        Record set;
        set.kind = RecordKind::Set;
        set.path = path;
        set.property = property;
        set.value = value;
        WriteRecord(batch, set);
      }
      nextSequence[c] += 4;
      fast.Clear();
      WriteClientUnreliableHeader(fast, unreliableSequence);
      WriteClientEntry(fast, path, 21, value);
      WriteClientEntry(fast, path, 22, value);
      // Both writers are cleared for the next client, so the inbox must keep its own copy of the
      // bytes.
      transport.inbox.AddData(static_cast<ConnectionId>(c + 1), Delivery::Reliable, batch.Bytes());
      transport.inbox.AddData(static_cast<ConnectionId>(c + 1), Delivery::Unreliable, fast.Bytes());
    }
    state.ResumeTiming();
    server.Tick(now += 1.0 / 60);
  }
  state.counters["rooms"] = static_cast<double>(rooms);
  // Inverting the rate gives time per room and tick, in seconds: 100 rooms in a tick of 500
  // microseconds give 0.000005, which the console prints with a micro prefix.
  state.counters["us_per_room"] = benchmark::Counter(
      static_cast<double>(rooms), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The total includes what the two setup ticks sent, hence the 2 added to the iterations.
  state.counters["out_bytes_per_tick"] =
      static_cast<double>(transport.sent) / static_cast<double>(state.iterations() + 2);
}
BENCHMARK(RoomServerTick)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
