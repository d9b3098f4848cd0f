#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "RoomTestSupport.h"
#include "platform/room/EnetClientTransport.h"
#include "platform/room/EnetServerTransport.h"
#include "platform/room/RoomService.h"

namespace platform::room::testing {
namespace {

TEST(EnetTransportTest, TwoDevicesShareARoomOverLoopbackUdp) {
  EnetServerTransport transport(0, "127.0.0.1");
  ASSERT_NE(transport.Port(), 0);
  RoomServer server({}, transport);
  std::vector<std::unique_ptr<Device>> devices;
  std::vector<Ref<TickedRoomClient>> clients;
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
    clients.back()->Connect("LOOP#1.4.2");
  }
  // Real sockets: this host runs on the wall clock, bounded.
  const auto start = std::chrono::steady_clock::now();
  auto run = [&](const std::function<bool()>& until) {
    while (!until()) {
      const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (now > 10) return false;
      server.Tick(now);
      for (auto& device : devices) device->Frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  };
  ASSERT_TRUE(run([&] { return clients[0]->IsConnected() && clients[1]->IsConnected(); }));
  Ref<SceneObject> player;
  {
    Device::Scope scope(*devices[0]);
    player = clients[0]->Instantiate("Player", {1, 0, 0}, Quaternion::Identity(), {.ownedByClient = true});
    player->GetComponent<PlayerView>()->Model()->score = 21;
    player->GetComponent<PlayerView>()->Model()->speed = 2.5f;
  }
  ASSERT_TRUE(run([&] {
    auto objects = clients[1]->NetworkedObjects();
    return objects.size() == 1 && objects[0]->GetComponent<PlayerView>()->Model()->speed.Get() == 2.5f;
  }));
  auto copy = clients[1]->NetworkedObjects()[0]->GetComponent<PlayerView>();
  EXPECT_EQ(copy->Model()->score.Get(), 21);
  EXPECT_EQ(copy->Model()->meta.OwnerId(), clients[0]->ClientId());
  EXPECT_GE(clients[1]->GetCurrentRoomTime(), 0);
  {
    Device::Scope scope(*devices[0]);
    clients[0]->Disconnect();
  }
  ASSERT_TRUE(run([&] { return server.ClientCount("LOOP#1.4.2") == 1; }));
  for (auto& device : devices) {
    Device::Scope scope(*device);
    clients.clear();
  }
  while (!devices.empty()) devices.pop_back();
}

TEST(EnetTransportTest, RoomServerAddressesAreChecked) {
  EXPECT_EQ(ParseRoomServerAddress("127.0.0.1:7777"), (std::pair<std::string, std::uint16_t>{"127.0.0.1", 7777}));
  for (const char* bad : {"host", ":7777", "host:", "host:0", "host:70000", "host:12a"})
    EXPECT_THROW(ParseRoomServerAddress(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace platform::room::testing
