#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cloud/CloudFunctions.h"
#include "platform/backend/BackendClient.h"
#include "platform/room/RoomTestSupport.h"

namespace platform::room::testing {
namespace {

using ::testing::HasSubstr;

// Two devices, a backend with the game's cloud functions, and a room server that admits only
// with the backend's join tickets.
class RoomAdmissionTest : public ::testing::Test {
 protected:
  static sim::HarnessConfig Config() {
    sim::HarnessConfig config = RoomFixture::Config(2, {.latency = 0.02}, {});
    config.roomAdmission = true;
    config.installBackend = cloud::RegisterCloudFunctions;
    return config;
  }

  Json Call(int device, const std::string& name, Json body) {
    std::optional<backend::BackendResult> result;
    fixture.harness.On(device, [&](Device&) {
      backend::BackendClient::Current().Call(name, std::move(body),
                                             [&result](const backend::BackendResult& r) { result = r; });
    });
    fixture.harness.StepUntil([&] { return result.has_value(); }, 15, name + " answers");
    if (!result->Ok()) throw std::runtime_error(result->error->Report());
    return *result->data;
  }

  // Signs a new guest in and gives its short code.
  std::string SignIn(int device) {
    const Json login =
        Call(device, "LoginWithCustomID",
             {{"CustomId", "guest-secret-of-device-" + std::to_string(device)}, {"CreateAccount", true}});
    const Json reply = Call(device, "ExecuteFunction",
                            {{"Entity", login["EntityToken"]["Entity"]},
                             {"FunctionName", "GetPlayfabUserData"},
                             {"GeneratePlayStreamEvent", false}});
    return reply["FunctionResult"]["shortId"].get<std::string>();
  }

  // Connects and steps until the attempt ends either way; the disconnection, when there is one.
  std::optional<DisconnectInfo> Join(int device, const std::string& room) {
    std::optional<DisconnectInfo> ended;
    auto client = fixture.Client(device);
    const auto token =
        client->OnDisconnected.Subscribe([&ended](RoomClient&, const DisconnectInfo& info) { ended = info; });
    fixture.Connect(device, room);
    fixture.harness.StepUntil([&] { return ended.has_value() || client->IsConnected(); }, 15, room + " settles");
    client->OnDisconnected.Unsubscribe(token);
    return ended;
  }

  RoomFixture fixture{Config()};
};

TEST_F(RoomAdmissionTest, ARoomAdmitsItsCodesOwnerAndThenTheRecordedMateOnly) {
  const std::string ownerCode = SignIn(0);
  const std::string guestCode = SignIn(1);
  const std::string room = ownerCode + "#1.4.2";
  EXPECT_FALSE(Join(0, room).has_value());

  const auto refused = Join(1, room);
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(refused->wasConnected);
  EXPECT_THAT(refused->message, HasSubstr("RoomAccessDenied"));

  const Json paired = Call(1, "ExecuteFunction",
                           {{"Entity",
                             {{"Id", fixture.On(1, [] { return backend::BackendClient::Current().PlayFabId(); })},
                              {"Type", "title_player_account"}}},
                            {"FunctionName", "RequirePairing"},
                            {"FunctionParameter", {{"callerShortId", guestCode}, {"mateShortId", ownerCode}}},
                            {"GeneratePlayStreamEvent", true}});
  EXPECT_EQ(paired["FunctionResult"]["PairingResult"], 3);
  EXPECT_FALSE(Join(1, room).has_value());
  EXPECT_NE(fixture.Client(0)->ClientId(), fixture.Client(1)->ClientId());
}

TEST_F(RoomAdmissionTest, ADeviceThatHasNotSignedInCannotJoin) {
  const auto refused = Join(0, "ABC234#1.4.2");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->reason, DisconnectReason::Refused);
  EXPECT_THAT(refused->message, HasSubstr("NotAuthenticated"));
}

}  // namespace
}  // namespace platform::room::testing
