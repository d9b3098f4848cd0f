/*
 * Exercises BackendClient end to end: devices in a DuoHarness send calls over a simulated network
 * to an embedded server. Nothing moves until the harness steps, so a test starts a call, steps for
 * a set time or until an outcome appears, and then reads the result. The helpers wrap that
 * pattern: CallOn starts a call, Await also steps to its end, and SignIn logs a device in, which
 * most calls need first. Faults such as dropped requests, cut links, slow replies and expired
 * tickets are set up through the harness.
 */
#include <gtest/gtest.h>

#include "platform/backend/BackendClient.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/sim/DuoHarness.h"
#include "platform/social/SocialSignIn.h"

namespace platform::backend {
namespace {

// The timeout is kept to a few seconds so that tests for lost requests can step past it.
sim::HarnessConfig Config(double timeout = 2) {
  sim::HarnessConfig config;
  config.backendConfig.requestTimeout = timeout;
  config.network.latency = 0.03;
  return config;
}

// Calls on one device and keeps the outcome for the test to read.
struct Outcome {
  std::optional<BackendResult> result;
  // Counted as well as the result, so that a callback run twice for one call is noticed.
  int deliveries = 0;
  bool Done() const { return result.has_value(); }
  std::string Error() const { return result && result->error ? result->error->error : ""; }
};

// The callback shares ownership of the outcome, because the reply arrives after this function has
// returned and possibly after the test has stopped looking.
std::shared_ptr<Outcome> CallOn(sim::DuoHarness& harness, int device, const std::string& call, Json body) {
  auto outcome = std::make_shared<Outcome>();
  harness.On(device, [&](Device&) {
    BackendClient::Current().Call(call, std::move(body), [outcome](const BackendResult& result) {
      outcome->result = result;
      ++outcome->deliveries;
    });
  });
  return outcome;
}

std::string ErrorOf(const BackendResult& result) {
  return result.error ? result.error->error : "";
}

// Waits at most 30 seconds of harness time and passes the call's name along to label the wait.
BackendResult Await(sim::DuoHarness& harness, int device, const std::string& call, Json body) {
  auto outcome = CallOn(harness, device, call, std::move(body));
  harness.StepUntil([&] { return outcome->Done(); }, 30, call);
  return *outcome->result;
}

void SignIn(sim::DuoHarness& harness, int device, const std::string& customId) {
  auto result = Await(harness, device, "LoginWithCustomID", {{"CustomId", customId}, {"CreateAccount", true}});
  // An ASSERT in a helper leaves only the helper, so the calling test carries on after a failed
  // login.
  ASSERT_TRUE(result.Ok()) << result.error->Report();
}

TEST(BackendClient, TwoDevicesSignInAndKeepTheirOwnData) {
  sim::DuoHarness harness(Config());
  auto login = CallOn(harness, 0, "LoginWithCustomID", {{"CustomId", "device-a"}, {"CreateAccount", true}});
  EXPECT_FALSE(login->Done()) << "a reply must never arrive inside the call";
  harness.StepUntil([&] { return login->Done(); }, 5, "login");
  ASSERT_TRUE(login->result->Ok());
  EXPECT_FALSE(login->result->data->contains("SessionTicket")) << "game code never sees the ticket";
  SignIn(harness, 1, "device-b");

  auto& clientA = harness.Backend().ClientOf(harness.GetDevice(0));
  auto& clientB = harness.Backend().ClientOf(harness.GetDevice(1));
  EXPECT_TRUE(clientA.IsSignedIn());
  EXPECT_NE(clientA.PlayFabId(), clientB.PlayFabId());
  EXPECT_EQ(clientA.Entity().Id, clientA.PlayFabId());

  // Values in user data are text, so the number is sent as "4".
  ASSERT_TRUE(Await(harness, 0, "UpdateUserData", {{"Data", {{"playerRewardPityProgression", "4"}}}}).Ok());
  auto readA = Await(harness, 0, "GetUserData", {{"Keys", {"playerRewardPityProgression"}}});
  auto readB = Await(harness, 1, "GetUserData", {{"Keys", {"playerRewardPityProgression"}}});
  EXPECT_EQ((*readA.data)["Data"]["playerRewardPityProgression"]["Value"], "4");
  // Asking for a key that was never written gives an empty object, not an error.
  EXPECT_EQ((*readB.data)["Data"], Json::object());
  // Naming another player's id is refused, even for a signed-in caller.
  EXPECT_EQ(ErrorOf(Await(harness, 1, "GetUserData", {{"PlayFabId", clientA.PlayFabId()}})), "NotAuthorized");
}

TEST(BackendClient, ASeededDuoDrawsTheSameIdsAndCodes) {
  // Each run builds a whole new harness, so equal results can come only from the seed and the same
  // steps. The id and short code are joined to compare both at once.
  auto run = [](std::uint64_t seed) {
    auto config = Config();
    config.seed = seed;
    sim::DuoHarness harness(config);
    SignIn(harness, 0, "device-a");
    std::string id = harness.Backend().ClientOf(harness.GetDevice(0)).PlayFabId();
    return id + "/" + harness.Backend().Server().InspectAccount(id)->shortCode;
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

TEST(BackendClient, CallsBeforeSignInFailWithoutBeingSent) {
  sim::DuoHarness harness(Config());
  harness.Backend().Server().SetCallLogEnabled(true);
  auto outcome = CallOn(harness, 0, "WriteTelemetryEvents", {{"Events", Json::array()}});
  // Even a refusal made on the device waits for the next step, so callers can rely on the callback
  // never running inside the call.
  EXPECT_FALSE(outcome->Done());
  harness.Step();
  ASSERT_TRUE(outcome->Done());
  EXPECT_EQ(outcome->Error(), "NotAuthenticated");
  // The extra second would reveal a second delivery or a request that went out late.
  harness.StepFor(1);
  EXPECT_EQ(outcome->deliveries, 1);
  EXPECT_TRUE(harness.Backend().Server().CallLog().empty());
}

TEST(BackendClient, LostLinksAndDroppedRequestsEndWithConnectionError) {
  sim::DuoHarness harness(Config(1.5));
  SignIn(harness, 0, "device-a");
  auto& transport = harness.Backend().TransportOf(harness.GetDevice(0));
  transport.DropRequests("GetTitleData", 1);
  auto dropped = CallOn(harness, 0, "GetTitleData", Json::object());
  // The timeout is 1.5 seconds. At 1.4 the call is still open, and at 1.6 it has ended with the
  // error.
  harness.StepFor(1.4);
  EXPECT_FALSE(dropped->Done());
  harness.StepFor(0.2);
  EXPECT_EQ(dropped->Error(), "ConnectionError");
  // Only one request was set to be dropped, so the next goes through without a new login.
  EXPECT_TRUE(Await(harness, 0, "GetTitleData", Json::object()).Ok());

  harness.Network().SetEndpointCut(transport.Endpoint(), true);
  auto cut = CallOn(harness, 0, "GetTitleData", Json::object());
  harness.StepFor(2);
  EXPECT_EQ(cut->Error(), "ConnectionError");
  // Restoring the link must not bring the old call back to life: it has already ended and may be
  // delivered only once.
  harness.Network().SetEndpointCut(transport.Endpoint(), false);
  harness.StepFor(2);
  EXPECT_EQ(cut->deliveries, 1);
  EXPECT_TRUE(Await(harness, 0, "GetTitleData", Json::object()).Ok());
}

TEST(BackendClient, DelayedRepliesArriveAfterLaterOnes) {
  sim::DuoHarness harness(Config());
  SignIn(harness, 0, "device-a");
  // Holds back replies to this one call. Both calls leave in the same turn, so the second one's
  // reply overtakes the first.
  harness.Backend().Host().SetReplyDelay("GetTitleData", 0.5);
  std::vector<std::string> order;
  harness.On(0, [&](Device&) {
    for (const char* call : {"GetTitleData", "GetUserData"})
      BackendClient::Current().Call(call, Json::object(),
                                    [&order, call](const BackendResult&) { order.push_back(call); });
  });
  harness.StepFor(1);
  EXPECT_EQ(order, (std::vector<std::string>{"GetUserData", "GetTitleData"}));
}

TEST(BackendClient, ErrorsCarryCodeMessageAndReportAndExpiredTicketsSignOut) {
  auto config = Config();
  config.backendConfig.ticketLifetime = 5;
  sim::DuoHarness harness(config);
  SignIn(harness, 0, "device-a");
  // Only "a" is reported. A number is not accepted as a value, while text is, and null raises no
  // complaint either.
  auto bad = Await(harness, 0, "UpdateUserData", {{"Data", {{"a", 1}, {"b", "x"}, {"c", nullptr}}}});
  ASSERT_TRUE(bad.error);
  EXPECT_EQ(bad.error->error, "InvalidParams");
  EXPECT_EQ(bad.error->Report(), "InvalidParams: Invalid input parameters\nData.a: must be text");

  // Details are given as b then a but reported in name order, with several messages for one field
  // joined by commas.
  BackendError many{"InvalidParams", "Invalid input parameters", {{"b", {"x", "y"}}, {"a", {"z"}}}, 400};
  EXPECT_EQ(many.Report(), "InvalidParams: Invalid input parameters\na: z\nb: x, y");

  // Six seconds outlast the ticket lifetime of 5. The refusal that follows also signs the client
  // out, and a new login restores access.
  harness.StepFor(6);
  EXPECT_EQ(ErrorOf(Await(harness, 0, "GetUserData", Json::object())), "NotAuthenticated");
  EXPECT_FALSE(harness.Backend().ClientOf(harness.GetDevice(0)).IsSignedIn());
  SignIn(harness, 0, "device-a");
  EXPECT_TRUE(Await(harness, 0, "GetUserData", Json::object()).Ok());
}

TEST(BackendClient, TasksCompleteOnTheDeviceWithTheReplyOrTheError) {
  sim::DuoHarness harness(Config());
  Task<Json> login, refused;
  // Both calls start before any reply can arrive, so the second is made while still signed out and
  // is refused.
  harness.On(0, [&](Device&) {
    login = BackendClient::Current().LoginWithCustomID("device-a", true);
    refused = BackendClient::Current().CallAsync("GetTitleData", Json::object());
  });
  harness.StepUntil([&] { return login.IsCompleted() && refused.IsCompleted(); }, 5, "tasks");
  EXPECT_EQ(login.Result()["NewlyCreated"], true);
  try {
    // Reading the result of a failed task throws. The line after it runs only if that did not
    // happen.
    static_cast<void>(refused.Result());
    ADD_FAILURE() << "expected a refusal";
  } catch (const BackendException& error) {
    EXPECT_EQ(error.Error().error, "NotAuthenticated");
  }
}

TEST(BackendClient, PlatformSignInsReachTheBackendThroughTheirStandIns) {
  sim::DuoHarness harness(Config());
  auto& backend = harness.Backend();
  backend.AndroidGames().AddAccount("android-7", "Ana");
  backend.IphoneGames().AddPlayer("G:7", "Ian");
  std::string code;
  harness.On(0, [&](Device&) {
    social::SocialSignIn::Current().UseAndroidGames(backend.AndroidGames(), "android-7");
    social::SocialSignIn::Current().Authenticate([&](bool status, const std::string&) {
      // The server code is fetched only after a successful sign-in, so an empty code below means
      // that sign-in failed.
      if (status) code = social::SocialSignIn::Current().GetServerAuthCode();
    });
  });
  harness.On(1, [&](Device&) {
    social::SocialSignIn::Current().UseIphoneGames(backend.IphoneGames(), "G:7");
    social::SocialSignIn::Current().Authenticate([](bool, const std::string&) {});
  });
  harness.Step();
  ASSERT_FALSE(code.empty());
  auto android =
      Await(harness, 0, "LoginWithGooglePlayGamesServices", {{"ServerAuthCode", code}, {"CreateAccount", true}});
  EXPECT_TRUE(android.Ok());
  Task<Json> iphone;
  harness.On(1, [&](Device&) {
    iphone = BackendClient::Current().LoginWithGameCenter(
        "G:7", social::SocialSignIn::Current().IdentityTokenFor("G:7"), true);
  });
  harness.StepUntil([&] { return iphone.IsCompleted(); }, 5, "iphone login");
  EXPECT_EQ(iphone.Result()["NewlyCreated"], true);
  // A claimed id without the platform's token is refused.
  harness.On(1, [&](Device&) {
    // G:8 was never added as a player and this device signed in as G:7, so there is no valid token
    // to back the claim.
    iphone = BackendClient::Current().LoginWithGameCenter(
        "G:8", social::SocialSignIn::Current().IdentityTokenFor("G:8"), true);
  });
  harness.StepUntil([&] { return iphone.IsCompleted(); }, 5, "forged login");
  EXPECT_THROW(static_cast<void>(iphone.Result()), BackendException);
}

}  // namespace
}  // namespace platform::backend
