/*
 * Runs three simulated devices against a backend and a room server, and checks who is admitted,
 * who is refused and who is dropped later. A test signs devices in, builds the room name from the
 * owner's short code, pairs devices, and then joins with the default connect options or with a
 * pass fetched beforehand. The helpers that wait do so by stepping the one shared harness, so a
 * test reads as a plain sequence although every answer arrives through a callback. Sign-in has to
 * come before pairing or fetching a pass, because both act for the account that the device is
 * signed in to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cloud/CloudFunctions.h"
#include "platform/backend/BackendClient.h"
#include "platform/room/RoomTestSupport.h"

namespace platform::room::testing {
namespace {

using ::testing::HasSubstr;

// Three devices, a backend with the game's cloud functions, and a room server that admits only
// with the backend's join tickets.
class RoomAdmissionTest : public ::testing::Test {
 protected:
  // The admission flag and the cloud functions must be set here, since the fixture is constructed
  // from this result as a whole.
  static sim::HarnessConfig Config() {
    sim::HarnessConfig config = RoomFixture::Config(3, {.latency = 0.02}, {});
    config.roomAdmission = true;
    config.installBackend = cloud::RegisterCloudFunctions;
    return config;
  }

  // Makes a callback-based backend call look synchronous: the callback fills result while the
  // harness steps, for up to 15 seconds. A backend error becomes an exception, so callers use the
  // returned data without checking it.
  Json Call(int device, const std::string& name, Json body) {
    std::optional<backend::BackendResult> result;
    fixture.harness.On(device, [&](Device&) {
      // Current() is asked for inside On, so the request goes out through this device's own
      // client.
      backend::BackendClient::Current().Call(name, std::move(body),
                                             [&result](const backend::BackendResult& r) { result = r; });
    });
    fixture.harness.StepUntil([&] { return result.has_value(); }, 15, name + " answers");
    if (!result->Ok()) throw std::runtime_error(result->error->Report());
    return *result->data;
  }

  // Signs a new guest in and gives its short code.
  std::string SignIn(int device) {
    // The custom id is derived from the device number, so device 1 presents
    // guest-secret-of-device-1 and no two devices share an account.
    const Json login =
        Call(device, "LoginWithCustomID",
             {{"CustomId", "guest-secret-of-device-" + std::to_string(device)}, {"CreateAccount", true}});
    // This second call needs the entity from the login reply, which fixes the order of the two.
    const Json reply = Call(device, "ExecuteFunction",
                            {{"Entity", login["EntityToken"]["Entity"]},
                             {"FunctionName", "GetPlayfabUserData"},
                             {"GeneratePlayStreamEvent", false}});
    return reply["FunctionResult"]["shortId"].get<std::string>();
  }

  // Connects and steps until the attempt ends either way; the disconnection, when there is one.
  std::optional<DisconnectInfo> Join(int device, const std::string& room, RoomConnectOptions options = {}) {
    std::optional<DisconnectInfo> ended;
    auto client = fixture.Client(device);
    // Subscribing before Connect means that even an immediate refusal is recorded.
    const auto token =
        client->OnDisconnected.Subscribe([&ended](RoomClient&, const DisconnectInfo& info) { ended = info; });
    fixture.Connect(device, room, std::move(options));
    fixture.harness.StepUntil([&] { return ended.has_value() || client->IsConnected(); }, 15, room + " settles");
    // The handler writes into the local variable ended, so it must be gone before this method
    // returns; a later disconnection would otherwise write to a dead variable.
    client->OnDisconnected.Unsubscribe(token);
    return ended;
  }

  // Takes the entity id from the device's own client rather than from a login reply, so it works
  // at any time after SignIn.
  Json RunFunction(int device, const std::string& name, Json parameter) {
    const std::string id = fixture.On(device, [] { return backend::BackendClient::Current().PlayFabId(); });
    return Call(device, "ExecuteFunction",
                {{"Entity", {{"Id", id}, {"Type", "title_player_account"}}},
                 {"FunctionName", name},
                 {"FunctionParameter", std::move(parameter)},
                 {"GeneratePlayStreamEvent", true}});
  }

  // The guest types the owner's code; true when they are paired.
  bool Pair(int guest, const std::string& guestCode, const std::string& ownerCode) {
    // Only the result 3 counts as paired; any other value gives false.
    return RunFunction(guest, "RequirePairing",
                       {{"callerShortId", guestCode}, {"mateShortId", ownerCode}})["FunctionResult"]["PairingResult"] ==
           3;
  }

  // Connect options that present a pass fetched earlier, as a replaying stranger would.
  static RoomConnectOptions WithPass(const std::string& pass) {
    // The pass is captured by value because the options can outlive the caller's string. The
    // callback ignores the room name and answers at once, without asking the backend.
    return {
        [pass](const std::string&, std::function<void(JoinTicketResult)> done) { done({.ok = true, .ticket = pass}); }};
  }
  // Fetches a pass without connecting, so that a test can present it later or from another device.
  std::string PassOf(int device, const std::string& room) {
    return Call(device, "GetRoomJoinTicket", {{"RoomName", room}})["Ticket"].get<std::string>();
  }

  // Keeps the last end of a device's room connection in ends.
  void WatchEnds(int device) {
    // Stays subscribed for the rest of the test; a second end overwrites the first.
    fixture.Client(device)->OnDisconnected.Subscribe(
        [this, device](RoomClient&, const DisconnectInfo& info) { ends[static_cast<std::size_t>(device)] = info; });
  }

  // Declared before the fixture, so it outlives the clients that write into it.
  std::vector<std::optional<DisconnectInfo>> ends = std::vector<std::optional<DisconnectInfo>>(3);
  RoomFixture fixture{Config()};
};

TEST_F(RoomAdmissionTest, ARoomAdmitsItsCodesOwnerAndThenTheRecordedMateOnly) {
  const std::string ownerCode = SignIn(0);
  const std::string guestCode = SignIn(1);
  const std::string room = ownerCode + "#1.4.2";
  EXPECT_FALSE(Join(0, room).has_value());

  // The same join is tried before and after pairing, so pairing is the only thing that can explain
  // the different outcome.
  const auto refused = Join(1, room);
  ASSERT_TRUE(refused.has_value());
  // Tells a refusal at the door from a connection that was up and then dropped.
  EXPECT_FALSE(refused->wasConnected);
  EXPECT_THAT(refused->message, HasSubstr("RoomAccessDenied"));

  EXPECT_TRUE(Pair(1, guestCode, ownerCode));
  EXPECT_FALSE(Join(1, room).has_value());
  EXPECT_NE(fixture.Client(0)->ClientId(), fixture.Client(1)->ClientId());
}

TEST_F(RoomAdmissionTest, ADeviceThatHasNotSignedInCannotJoin) {
  const auto refused = Join(0, "ABC234#1.4.2");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->reason, DisconnectReason::Refused);
  EXPECT_THAT(refused->message, HasSubstr("NotAuthenticated"));
}

// Only device 0 signs in. Devices 1 and 2 both present its pass, so the server sees one account
// arriving twice.
TEST_F(RoomAdmissionTest, APassUsedTwiceAtOnceKeepsOnlyTheNewerConnection) {
  const std::string room = SignIn(0) + "#1.4.2";
  const std::string pass = PassOf(0, room);
  WatchEnds(1);
  fixture.Connect(1, room, WithPass(pass));
  // One step between the two connects gives them a definite order, so device 2 is the newer one.
  fixture.harness.Step();
  fixture.Connect(2, room, WithPass(pass));
  fixture.harness.StepUntil([&] { return ends[1].has_value() && fixture.Client(2)->IsConnected(); }, 15,
                            "the newer connection replaces the older");
  // Another second of stepping would expose a late change, such as the replaced client getting
  // back in, before the count is taken.
  fixture.harness.StepFor(1);
  EXPECT_EQ(fixture.harness.RoomServer().ClientCount(room), 1u);
  EXPECT_THAT(ends[1]->message, HasSubstr("replaced by a newer connection"));
}

// The pass is fetched while the pair still stands and used after the divorce, so the refusal has
// to rest on the present pairing and not on the pass alone.
TEST_F(RoomAdmissionTest, ADivorcedMatesUnexpiredPassIsRefused) {
  const std::string ownerCode = SignIn(0);
  const std::string room = ownerCode + "#1.4.2";
  ASSERT_TRUE(Pair(1, SignIn(1), ownerCode));
  const std::string pass = PassOf(1, room);
  RunFunction(1, "Divorce", Json::object());

  const auto refused = Join(1, room, WithPass(pass));
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->reason, DisconnectReason::Refused);
  EXPECT_THAT(refused->message, HasSubstr("no longer the room's owner or mate"));
  EXPECT_EQ(fixture.harness.RoomServer().ClientCount(room), 0u);
}

TEST_F(RoomAdmissionTest, ADuosRoomHoldsOnlyItsTwoCurrentPlayers) {
  const std::string ownerCode = SignIn(0);
  const std::string room = ownerCode + "#1.4.2";
  ASSERT_TRUE(Pair(1, SignIn(1), ownerCode));
  ASSERT_FALSE(Join(0, room).has_value());
  ASSERT_FALSE(Join(1, room).has_value());
  // Watching starts after the joins, since it is only the later drop of device 1 that matters
  // here.
  WatchEnds(1);

  // The old mate divorces but lingers in the room; the owner's new mate joins.
  RunFunction(1, "Divorce", Json::object());
  ASSERT_TRUE(Pair(2, SignIn(2), ownerCode));
  ASSERT_FALSE(Join(2, room).has_value());
  fixture.harness.StepUntil([&] { return ends[1].has_value(); }, 5, "the old mate is dropped");
  EXPECT_THAT(ends[1]->message, HasSubstr("no longer one of the room's players"));
  // The two left are the owner and the new mate; a count of 3 would mean that the old mate still
  // held a place.
  EXPECT_EQ(fixture.harness.RoomServer().ClientCount(room), 2u);
  EXPECT_TRUE(fixture.Client(0)->IsConnected());
}

}  // namespace
}  // namespace platform::room::testing
