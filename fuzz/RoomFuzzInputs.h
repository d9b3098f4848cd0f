/*
 * Turns raw bytes into a room conversation and plays it against a real RoomServer or RoomClient
 * behind a scripted transport. SplitInput reads the layout that AppendChunk writes, so the two
 * must change together, and the committed seeds with them. On the server side each message is
 * queued and followed by a tick; on the client side the whole list moves into the transport, which
 * releases one message per poll. Neither run returns a verdict, so a fault shows as a crash or a
 * sanitizer report.
 */
#pragma once

// What the fuzz targets and the corpus replayer feed to the room server and client. An input
// is a list of messages, each [u8 delivery][u16 length, little endian][bytes].

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/room/ReplicatedComponent.h"
#include "platform/room/ReplicatedModel.h"
#include "platform/room/RoomClient.h"
#include "platform/room/RoomServer.h"
#include "platform/room/RoomService.h"

namespace platform::room::fuzz {

struct Chunk {
  Delivery delivery;
  std::vector<std::uint8_t> bytes;
};

// Any bytes give a valid list: one or two bytes left at the end are dropped, and just the lowest
// bit of the delivery byte counts.
inline std::vector<Chunk> SplitInput(const std::uint8_t* data, std::size_t size) {
  std::vector<Chunk> chunks;
  std::size_t at = 0;
  while (at + 3 <= size) {
    const Delivery delivery = (data[at] & 1) ? Delivery::Unreliable : Delivery::Reliable;
    // Low byte first: 0x2C then 0x01 gives 44 + 256 = 300.
    const std::size_t length = data[at + 1] | (static_cast<std::size_t>(data[at + 2]) << 8);
    at += 3;
    // A length beyond the end is cut to what is left: 300 declared with 10 bytes remaining takes
    // 10. The loop condition keeps at within size, so the subtraction cannot wrap.
    const std::size_t take = std::min(length, size - at);
    chunks.push_back({delivery, {data + at, data + at + take}});
    at += take;
  }
  return chunks;
}

// The reverse of SplitInput. The length has two bytes, so bytes may hold at most 65535.
inline void AppendChunk(std::vector<std::uint8_t>& input, Delivery delivery, const std::vector<std::uint8_t>& bytes) {
  input.push_back(delivery == Delivery::Unreliable ? 1 : 0);
  input.push_back(static_cast<std::uint8_t>(bytes.size() & 0xFF));
  input.push_back(static_cast<std::uint8_t>(bytes.size() >> 8));
  input.insert(input.end(), bytes.begin(), bytes.end());
}

// A server transport the input drives: connection 1 says what the input says; connection 2 is
// a quiet member of room "FUZZ#1", so relays and snapshots run too.
class ScriptedServerTransport : public ServerTransport {
 public:
  std::vector<TransportEvent> inbox;
  std::size_t sent = 0;
  void Send(ConnectionId, Delivery, std::span<const std::uint8_t> bytes) override { sent += bytes.size(); }
  void Close(ConnectionId) override {}
  void Poll(TransportInbox& out) override {
    for (auto& event : inbox) out.AddData(event.connection, event.delivery, event.bytes);
    inbox.clear();
  }
};

inline void RunServerInput(const std::uint8_t* data, std::size_t size) {
  ScriptedServerTransport transport;
  RoomServerConfig config;
  config.maxPendingBatchBytes = 64 * 1024;
  RoomServer server(config, transport);
  double now = 0;
  // One message per tick, on a clock that advances by 0.016 and does not read the real time, so
  // timing does not vary between replays of an input.
  auto deliver = [&](ConnectionId id, Delivery delivery, std::vector<std::uint8_t> bytes) {
    transport.inbox.push_back({TransportEvent::Kind::Data, id, delivery, std::move(bytes), {}});
    server.Tick(now += 0.016);
  };
  auto chunks = SplitInput(data, size);
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    deliver(1, chunks[i].delivery, std::move(chunks[i].bytes));
    // The peer joins after the scripted connection's first message, usually its hello.
    if (i == 0) deliver(2, Delivery::Reliable, EncodeHello("FUZZ#1", ""));
  }
  server.Tick(now += 10);  // time-outs and the empty room's end
}

// The numbers are the ones the seeds put on the wire; renumbering a property here changes what the
// committed seeds reach.
class FuzzModel : public ReplicatedModel {
  ROOM_MODEL(FuzzModel)
  ROOM_META();
  ROOM_PROPERTY(std::int32_t, number, 1);
  ROOM_PROPERTY(std::optional<std::string>, text, 2);
  ROOM_PROPERTY(float, fast, 3, {.reliability = Reliability::Unreliable});
  ROOM_SET(FuzzModel, children, 4);
  ROOM_DICTIONARY(FuzzModel, entries, 5);
};

class FuzzView : public ReplicatedComponent<FuzzModel> {};

// A client transport the input drives: every poll hands over the next scripted message.
class ScriptedClientTransport : public ClientTransport {
 public:
  explicit ScriptedClientTransport(std::vector<Chunk> chunks) : chunks_(std::move(chunks)) {}
  void Open() override { opened_ = true; }
  void Send(Delivery, std::vector<std::uint8_t>) override {}
  void Close() override { opened_ = false; }
  void Poll(std::vector<TransportEvent>& out) override {
    // Nothing is handed out before Open. Close does not reset next_, so a reopened transport goes
    // on with the next message.
    if (!opened_ || next_ >= chunks_.size()) return;
    out.push_back({TransportEvent::Kind::Data, 0, chunks_[next_].delivery, std::move(chunks_[next_].bytes), {}});
    ++next_;
  }
  bool Done() const { return next_ >= chunks_.size(); }

 private:
  std::vector<Chunk> chunks_;
  std::size_t next_ = 0;
  bool opened_ = false;
};

inline void RunClientInput(const std::uint8_t* data, std::size_t size) {
  DeviceConfig config;
  config.name = "fuzz";
  Device device(config);
  {
    Device::Scope scope(device);
    Engine& engine = device.GetEngine();
    engine.RegisterTemplate("Thing", [](SceneObject& root) {
      root.AddComponent<FuzzView>();
      root.AddComponent<FuzzView>();
    });
    engine.RegisterScene("Fuzz", [](Scene&) {
      auto room = SceneObject::Create("Room");
      room->AddComponent<RoomClient>();
      room->AddComponent<FuzzView>()->viewId = 1;
    });
    engine.LoadSceneNow("Fuzz");
    auto client = engine.FindObjectOfType<RoomClient>();
    auto chunks = SplitInput(data, size);
    // Taken now because the move into the factory leaves chunks empty.
    const std::size_t count = chunks.size();
    // The messages move into the first transport made; one made later gets an empty list.
    RoomService::Current().SetTransportFactory([chunks = std::move(chunks)]() mutable {
      return std::make_unique<ScriptedClientTransport>(std::move(chunks));
    });
    client->Connect("FUZZ#1");
    // This makes count + 2 rounds: three messages get five ticks, so the client still runs after
    // the last one.
    for (std::size_t i = 0; i <= count + 1; ++i) {
      client->Tick(0.016);
      // Writes exercise the paths the stream built.
      if (client->IsConnected()) {
        for (auto& object : client->NetworkedObjects()) {
          if (auto view = object->GetComponent<FuzzView>()) view->Model()->number = static_cast<std::int32_t>(i);
        }
      }
      device.Frame(0.016);
    }
    client->Disconnect();
  }
}

}  // namespace platform::room::fuzz
