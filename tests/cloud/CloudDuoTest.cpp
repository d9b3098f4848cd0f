/*
 * Runs one account scenario, from sign-in through pairing, currency and separation, against two
 * kinds of backend: one embedded in a simulated pair of devices and one reached over local HTTP.
 * The scenario talks to the Duo interface alone, which turns callback-style calls into blocking
 * ones by stepping the devices until a reply arrives. The same expectations must therefore hold
 * for both transports. The steps build on each other's server state, so their order matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "cloud/CloudFunctions.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendHttpServer.h"
#include "platform/backend/BackendTestSupport.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/sim/DuoHarness.h"

namespace cloud {
namespace {

using platform::Device;
using platform::Json;
using platform::backend::BackendClient;
using platform::backend::BackendResult;

// Two signed-in devices and a way to run one call on each to its end.
class Duo {
 public:
  virtual ~Duo() = default;
  virtual BackendClient& Client(int device) = 0;
  virtual Device& GetDevice(int device) = 0;
  virtual void Step() = 0;

  BackendResult Call(int device, const std::string& call, Json body) {
    std::optional<BackendResult> outcome;
    {
      // Makes the calling device the current one while the request is issued. The scope closes
      // before stepping begins, since Step advances both devices.
      Device::Scope scope(GetDevice(device));
      Client(device).Call(call, std::move(body), [&](const BackendResult& result) { outcome = result; });
    }
    // The limit turns a lost reply into an exception that names the call instead of a test that
    // hangs. Over HTTP each step sleeps at least half a millisecond, so the wait is at least five
    // seconds.
    for (int i = 0; i < 10000 && !outcome; ++i) Step();
    if (!outcome) throw std::runtime_error(call + ": no reply");
    return *outcome;
  }
  // Folds the outcome into one JSON value that a test can compare directly: the function's result,
  // an object with the error name under "refused", or the text "none" when the reply has no
  // result. The device must be signed in, since the request carries its entity.
  Json Function(int device, const std::string& name, std::optional<Json> parameter = std::nullopt) {
    auto entity = Client(device).Entity();
    Json body{{"Entity", {{"Id", entity.Id}, {"Type", entity.Type}}},
              {"FunctionName", name},
              {"GeneratePlayStreamEvent", false}};
    if (parameter) body["FunctionParameter"] = *parameter;
    auto result = Call(device, "ExecuteFunction", body);
    if (!result.Ok()) return Json{{"refused", result.error->error}};
    return result.data->value("FunctionResult", Json("none"));
  }
};

class EmbeddedDuo : public Duo {
 public:
  EmbeddedDuo()
      : harness_([] {
          platform::sim::HarnessConfig config;
          config.installBackend = RegisterCloudFunctions;
          config.network.latency = 0.02;
          return config;
        }()) {}
  BackendClient& Client(int device) override { return harness_.Backend().ClientOf(harness_.GetDevice(device)); }
  Device& GetDevice(int device) override { return harness_.GetDevice(device); }
  void Step() override { harness_.Step(); }

 private:
  platform::sim::DuoHarness harness_;
};

class HttpDuo : public Duo {
 public:
  HttpDuo() {
    platform::backend::BackendServerOptions options;
    // A fixed time keeps the backend's answers independent of the machine's clock.
    options.clock = [] { return 1'800'000'000.0; };
    options.titleDataFile = std::string(VANTREL_DATA_DIR) + "/title-data.json";
    options.catalogFile = std::string(VANTREL_DATA_DIR) + "/catalog.json";
    platform::backend::BackendConfig config;
    config.seed = 5;
    config.roomTicketKey = platform::backend::testing::TEST_ROOM_TICKET_KEY;
    server_ = std::make_unique<platform::backend::BackendServer>(config, options);
    RegisterCloudFunctions(*server_);
    http_ = std::make_unique<platform::backend::BackendHttpServer>(*server_);
    // Port 0 lets the system choose a free port, and Start returns the chosen one, so parallel
    // test runs do not collide.
    const std::string url = "http://127.0.0.1:" + std::to_string(http_->Start("127.0.0.1", 0));
    for (int i = 0; i < 2; ++i) {
      platform::DeviceConfig device;
      device.name = i == 0 ? "A" : "B";
      devices_.push_back(std::make_unique<Device>(device));
      clients_.push_back(std::make_unique<BackendClient>(
          *devices_.back(), std::make_shared<platform::backend::HttpBackendTransport>(url, 5)));
    }
  }
  // The clients go first, while the server they talk to is still running; then the server stops,
  // before the members are destroyed.
  ~HttpDuo() override {
    clients_.clear();
    http_->Stop();
  }
  BackendClient& Client(int device) override { return *clients_[static_cast<std::size_t>(device)]; }
  Device& GetDevice(int device) override { return *devices_[static_cast<std::size_t>(device)]; }
  void Step() override {
    // The reply comes from a real server rather than simulated time, so each step gives it a
    // moment before both devices run a frame.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    for (auto& device : devices_) device->Frame(1.0 / 60);
  }

 private:
  // Members are destroyed in reverse order, so each must come after what it refers to: http_ after
  // server_, and clients_ after devices_.
  std::unique_ptr<platform::backend::BackendServer> server_;
  std::unique_ptr<platform::backend::BackendHttpServer> http_;
  std::vector<std::unique_ptr<Device>> devices_;
  std::vector<std::unique_ptr<BackendClient>> clients_;
};

// A failed ASSERT leaves just this function, and the account steps after it are skipped because
// they would rest on state that was not reached.
void PlayTheWholeAccountFlow(Duo& duo) {
  for (int i = 0; i < 2; ++i) {
    std::string id = i == 0 ? "secret-of-device-a" : "secret-of-device-b";
    ASSERT_TRUE(duo.Call(i, "LoginWithCustomID", {{"CustomId", id}, {"CreateAccount", true}}).Ok());
    ASSERT_TRUE(duo.Call(i, "UpdateUserTitleDisplayName", {{"DisplayName", i == 0 ? "Ana#" : "Bo#"}}).Ok());
    ASSERT_TRUE(duo.Call(i, "UpdateUserData", {{"Data", {{"ClientVersionNumber", "1.4.2"}}}}).Ok());
  }
  Json a = duo.Function(0, "GetPlayfabUserData");
  Json b = duo.Function(1, "GetPlayfabUserData");
  ASSERT_TRUE(a["shortId"].is_string());
  a["language"] = "en";
  // Sends the whole record back with one field changed, then reads it again to see that the change
  // was kept.
  EXPECT_EQ(duo.Function(0, "SetPlayfabUserData", a), Json::object());
  EXPECT_EQ(duo.Function(0, "GetPlayfabUserData")["language"], "en");

  Json pairing =
      duo.Function(1, "RequirePairing", Json{{"callerShortId", b["shortId"]}, {"mateShortId", a["shortId"]}});
  EXPECT_EQ(pairing["PairingResult"], 3);
  // Device 1 made the request, yet device 0 must see the pairing too, with device 1 as its mate
  // and itself as the room's owner.
  Json seenByA = duo.Function(0, "GetPairingData");
  EXPECT_EQ(seenByA["matePlayFabId"], duo.Client(1).PlayFabId());
  EXPECT_EQ(seenByA["mateDisplayName"], "Bo#");
  EXPECT_TRUE(seenByA["isLocalPlayerRoomOwner"].get<bool>());
  // The room name joins the owner's short id and the client version both devices stored at
  // sign-in, so the mate can work it out and get a ticket.
  EXPECT_TRUE(duo.Call(1, "GetRoomJoinTicket", {{"RoomName", a["shortId"].get<std::string>() + "#1.4.2"}}).Ok());

  EXPECT_EQ(duo.Function(0, "GetFriends")[0]["Tags"][0], b["shortId"]);
  EXPECT_EQ(duo.Function(0, "GetFriendsRewardProgress")["currentAmount"], 1);
  EXPECT_EQ(duo.Function(0, "ClaimFriendsReward"), (Json{{"refused", "RewardNotClaimable"}}));
  // A client may add soft currency, and the new balance comes back, but the same kind of request
  // for hard currency is refused.
  EXPECT_EQ(duo.Function(0, "AddSoftCurrency", Json{{"softCurrency", 120}}), (Json{{"balance", 120}}));
  EXPECT_EQ(duo.Function(0, "AddHardCurrency", Json{{"hardCurrency", 1}}), (Json{{"refused", "NotAuthorized"}}));
  EXPECT_EQ(duo.Function(0, "GameFinished", Json{{"softCurrency", 10}}), Json::object());
  auto inventory = duo.Call(0, "GetInventoryItems", {{"Count", 50}});
  ASSERT_TRUE(inventory.Ok());
  EXPECT_EQ((*inventory.data)["Items"].size(), 3u);

  // One side ends the pairing for both: device 0 then finds no pairing data. Kicking a mate who is
  // already gone still answers with an empty object, and the friendship outlives the pairing.
  EXPECT_EQ(duo.Function(1, "Divorce"), Json::object());
  EXPECT_EQ(duo.Function(0, "GetPairingData"), "none");
  EXPECT_EQ(duo.Function(0, "KickPlayer"), Json::object());
  EXPECT_EQ(duo.Function(1, "GetFriends").size(), 1u);
}

TEST(CloudDuo, TwoDevicesRunTheAccountFlowOnTheEmbeddedBackend) {
  EmbeddedDuo duo;
  PlayTheWholeAccountFlow(duo);
}

TEST(CloudDuo, TwoDevicesRunTheAccountFlowOverHttp) {
  HttpDuo duo;
  PlayTheWholeAccountFlow(duo);
}

}  // namespace
}  // namespace cloud
