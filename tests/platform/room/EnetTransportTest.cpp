#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "RoomTestSupport.h"
#include "platform/room/EnetClientTransport.h"
#include "platform/room/EnetLibrary.h"
#include "platform/room/EnetServerTransport.h"
#include "platform/room/RoomService.h"

namespace platform::room::testing {
namespace {

// A room server on a loopback UDP port and two devices whose room clients reach it through ENet.
// Real sockets: it runs on the wall clock, each wait bounded.
struct LoopbackDuo {
  static constexpr const char* ROOM = "LOOP#1.4.2";

  LoopbackDuo() {
    for (int i = 0; i < 2; ++i) {
      DeviceConfig config;
      config.name = i == 0 ? "A" : "B";
      devices.push_back(std::make_unique<Device>(config));
      Device::Scope scope(*devices.back());
      InstallRoomScene(*devices.back());
      devices.back()->GetEngine().LoadSceneNow("Game");
      const std::uint16_t port = transport.Port();
      RoomService::Current().SetTransportFactory(
          [port] { return std::make_unique<EnetClientTransport>("127.0.0.1", port); });
      clients.push_back(devices.back()->GetEngine().FindObjectOfType<TickedRoomClient>());
      clients.back()->Connect(ROOM);
    }
  }
  ~LoopbackDuo() {
    for (auto& device : devices) {
      Device::Scope scope(*device);
      clients.clear();
    }
    while (!devices.empty()) devices.pop_back();
  }

  // One server tick and one frame of each device.
  void Step() {
    server.Tick(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    for (auto& device : devices) device->Frame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Steps until the condition holds; false after 10 s.
  bool Run(const std::function<bool()>& until) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!until()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step();
    }
    return true;
  }
  bool Joined() { return clients[0]->IsConnected() && clients[1]->IsConnected(); }

  EnetServerTransport transport{0, "127.0.0.1"};
  RoomServer server{{}, transport};
  std::vector<std::unique_ptr<Device>> devices;
  std::vector<Ref<TickedRoomClient>> clients;
  const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TEST(EnetTransportTest, TwoDevicesShareARoomOverLoopbackUdp) {
  LoopbackDuo duo;
  ASSERT_NE(duo.transport.Port(), 0);
  ASSERT_TRUE(duo.Run([&] { return duo.Joined(); }));
  auto& clients = duo.clients;
  Ref<SceneObject> player;
  {
    Device::Scope scope(*duo.devices[0]);
    player = clients[0]->Instantiate("Player", {1, 0, 0}, Quaternion::Identity(), {.ownedByClient = true});
    player->GetComponent<PlayerView>()->Model()->score = 21;
    player->GetComponent<PlayerView>()->Model()->speed = 2.5f;
  }
  ASSERT_TRUE(duo.Run([&] {
    auto objects = clients[1]->NetworkedObjects();
    return objects.size() == 1 && objects[0]->GetComponent<PlayerView>()->Model()->speed.Get() == 2.5f;
  }));
  auto copy = clients[1]->NetworkedObjects()[0]->GetComponent<PlayerView>();
  EXPECT_EQ(copy->Model()->score.Get(), 21);
  EXPECT_EQ(copy->Model()->meta.OwnerId(), clients[0]->ClientId());
  EXPECT_GE(clients[1]->GetCurrentRoomTime(), 0);
  {
    Device::Scope scope(*duo.devices[0]);
    clients[0]->Disconnect();
  }
  ASSERT_TRUE(duo.Run([&] { return duo.server.ClientCount(LoopbackDuo::ROOM) == 1; }));
}

// A stranger's ENet connection that then writes ENet's fragment command by hand: starts of
// reliable packets it never finishes, each on a sequence number of its own.
class FragmentFlooder {
 public:
  explicit FragmentFlooder(std::uint16_t port) {
    enet_address_set_host_ip(&server_, "127.0.0.1");
    server_.port = port;
    host_ = enet_host_create(nullptr, 1, 2, 0, 0);
    peer_ = host_ ? enet_host_connect(host_, &server_, 2, 0) : nullptr;
  }
  ~FragmentFlooder() {
    if (peer_) enet_peer_disconnect_now(peer_, 0);
    if (host_) enet_host_destroy(host_);
  }
  bool Connected() {
    ENetEvent event;
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
    }
    return peer_ && peer_->state == ENET_PEER_STATE_CONNECTED;
  }
  // One datagram of `count` fragment starts, each claiming a packet of totalLength bytes.
  void SendStarts(std::uint32_t totalLength, int count) {
    // Acknowledged commands need the sent time in the header; without it ENet reads only the first.
    ENetProtocolHeader header{};
    header.peerID =
        ENET_HOST_TO_NET_16(static_cast<enet_uint16>(peer_->outgoingPeerID | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME |
                                                     (peer_->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT)));
    std::vector<std::uint8_t> datagram(sizeof header);
    std::memcpy(datagram.data(), &header, sizeof header);
    for (int i = 0; i < count; ++i) {
      ENetProtocolSendFragment command{};
      const enet_uint16 sequence = ENET_HOST_TO_NET_16(next_++);
      command.header.command = static_cast<enet_uint8>(static_cast<int>(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) |
                                                       static_cast<int>(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE));
      command.header.channelID = 0;
      command.header.reliableSequenceNumber = sequence;
      command.startSequenceNumber = sequence;
      command.dataLength = ENET_HOST_TO_NET_16(1);
      command.fragmentCount = ENET_HOST_TO_NET_32(2);
      command.totalLength = ENET_HOST_TO_NET_32(totalLength);
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(&command);
      datagram.insert(datagram.end(), bytes, bytes + sizeof command);
      datagram.push_back(0x5A);
    }
    ENetBuffer buffer{datagram.data(), datagram.size()};
    enet_socket_send(host_->socket, &server_, &buffer, 1);
  }

 private:
  ENetAddress server_{};
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  enet_uint16 next_ = 1;
};

TEST(EnetTransportTest, UnfinishedFragmentsFromManyPeersStayWithinBoundsAndGoWithThem) {
  constexpr std::size_t BOUND = 64u << 20;
  // What each of 32 peers claims in its first datagram; then 20 000 tiny packets it never finishes.
  const std::vector<std::pair<const char*, std::uint32_t>> floods = {
      {"a 32 MB packet first", 32u << 20},  // ENet's own limit
      {"tiny packets only", 2},             // each costs the server far more than its 2 bytes
  };
  for (const auto& [name, firstClaim] : floods) {
    SCOPED_TRACE(name);
    LoopbackDuo duo;
    ASSERT_TRUE(duo.Run([&] { return duo.Joined(); }));
    const std::size_t before = duo.transport.HeldBytes();
    EnetLibrary library;
    std::vector<std::unique_ptr<FragmentFlooder>> flooders;
    for (int i = 0; i < 32; ++i) flooders.push_back(std::make_unique<FragmentFlooder>(duo.transport.Port()));
    ASSERT_TRUE(duo.Run([&] {
      return std::all_of(flooders.begin(), flooders.end(), [](auto& flooder) { return flooder->Connected(); });
    }));

    std::size_t peak = 0;
    for (int round = 0; round < 125; ++round) {
      for (auto& flooder : flooders) flooder->SendStarts(round == 0 ? firstClaim : 2, 160);
      {
        Device::Scope scope(*duo.devices[0]);
        duo.clients[0]->GetSceneObject().GetEngine().FindObjectOfType<TrackerView>()->Model()->counter = round;
      }
      duo.Step();
      peak = std::max(peak, duo.transport.HeldBytes());
    }
    EXPECT_LT(peak, BOUND);
    EXPECT_EQ(duo.transport.PeersDroppedForMemory(), flooders.size());
    auto tracker = duo.clients[1]->GetSceneObject().GetEngine().FindObjectOfType<TrackerView>();
    EXPECT_TRUE(duo.Run([&] { return tracker->Model()->counter.Get() == 124; }));
    EXPECT_TRUE(duo.Joined());

    flooders.clear();
    EXPECT_TRUE(duo.Run([&] { return duo.transport.HeldBytes() < before + (1u << 20); }))
        << duo.transport.HeldBytes() << " bytes held after the peers left, " << before << " before";
  }
}

TEST(EnetTransportTest, RoomServerAddressesAreChecked) {
  EXPECT_EQ(ParseRoomServerAddress("127.0.0.1:7777"), (std::pair<std::string, std::uint16_t>{"127.0.0.1", 7777}));
  for (const char* bad : {"host", ":7777", "host:", "host:0", "host:70000", "host:12a"})
    EXPECT_THROW(ParseRoomServerAddress(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace platform::room::testing
