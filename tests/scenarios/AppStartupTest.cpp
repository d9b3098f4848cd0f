/*
 * Checks what the app does between launch and its first room: the order of the loading steps, the
 * version check against the server's list, and the popups shown when sign-in, the player record or
 * connectivity fails. Failures are arranged on the in-process backend or the simulated OS, either
 * before StartApps or at the moment a step is announced. The tests then wait for a room or a
 * screen, and several step on to show that nothing further happens.
 */
#include "AppDuoSupport.h"
#include "platform/backend/InProcessBackendTransport.h"
#include "platform/engine/Logger.h"
#include "platform/os/OsServices.h"

namespace app::testing {
namespace {

TEST(AppStartupTest, FirstStartWalksTheLoadingStepsInOrderAndJoinsTheOwnCodesRoom) {
  AppDuo duo;
  duo.StartApps();
  duo.harness->StepFor(1);
  // Checked before waiting for the rooms, because the loading screen goes away once start-up is
  // over.
  EXPECT_TRUE(duo.Visible(0, LOADING));
  duo.WaitUntil([&] { return duo.InRoom(0) && duo.InRoom(1); }, "both devices in their starting rooms");

  const std::vector<LoadingStep> expected{
      {0.0f, "Loading Game Controller"}, {0.1f, "Logging in to Account"}, {0.25f, "Loading Inventory"},
      {0.4f, "Loading Missions"},        {0.55f, "Loading Leaderboard"},  {0.7f, "Loading Rewards"},
      {0.8f, "Checking for Update"},     {0.9f, "Loading Player Data"},   {1.0f, "Loading Lobby"}};
  for (int i = 0; i < 2; ++i) {
    // The whole list is compared, so a missing, repeated or reordered step fails as well as a
    // wrong text or fraction.
    EXPECT_EQ(duo.steps[i], expected) << "device " << i;
    auto app = duo.App(i);
    // With an empty code the room comparison below could still hold, so the length is settled
    // first.
    ASSERT_EQ(app->LocalUserShortId().size(), 6u);
    EXPECT_EQ(app->RoomConnection().CurrentRoomId(), app->LocalUserShortId() + "#" + duo.Version(i));
    EXPECT_TRUE(duo.On(i, [&] { return app->IsLocalPlayerRoomOwner(); }));
  }
  EXPECT_NE(duo.Code(0), duo.Code(1));
  duo.harness->StepFor(1.5);
  EXPECT_FALSE(duo.Visible(0, LOADING));
  // Read after the screen has gone, so these are the last texts it held.
  EXPECT_EQ(duo.Player(0).TextOf(std::string(LOADING) + "/Step"), "Loading Lobby");
  EXPECT_EQ(duo.Player(0).TextOf(std::string(LOADING) + "/Percent"), "100%");
}

TEST(AppStartupTest, AVersionAmongOthersInTheListPasses) {
  AppDuo duo(1);
  // Two spaces: the empty piece between them is kept and matches nothing.
  duo.Backend().Server().SetTitleData("currentVersions", "0.0.1  " + duo.Version(0));
  duo.StartApps();
  duo.WaitInRoom(0);
  EXPECT_FALSE(duo.Visible(0, FORCED_UPDATE));
}

TEST(AppStartupTest, AVersionMissingFromTheListShowsTheForcedUpdateAndJoinsNoRoom) {
  AppDuo duo(1);
  // The test relies on the device's own version being neither of these two.
  duo.Backend().Server().SetTitleData("currentVersions", "0.0.1 0.0.2");
  duo.StartApps();
  duo.WaitUntil([&] { return duo.Visible(0, FORCED_UPDATE); }, "the forced-update screen");
  // A join that was merely late would show up within these two seconds.
  duo.harness->StepFor(2);
  EXPECT_FALSE(duo.InRoom(0));
  EXPECT_TRUE(duo.RoomOf(0).empty());
  // Start-up counts as ended here although no room was joined, so StartupEnded does not imply
  // InRoom.
  EXPECT_TRUE(duo.App(0)->StartupEnded());
}

TEST(AppStartupTest, AFailedTitleDataReadCountsAsUpToDate) {
  AppDuo duo(1);
  duo.StartApps();
  // Only the version check's read fails: the progression's title data came before it.
  auto& transport = duo.Backend().TransportOf(duo.harness->GetDevice(0));
  // The single drop is armed when the step's text is announced. Armed earlier, it would be spent
  // on the progression's read and the version check would succeed.
  duo.On(0, [&] {
    AppController::OnAppLoadingProgressEvent().Subscribe([&](float, const std::string& text) {
      if (text == "Checking for Update") transport.DropRequests("GetTitleData", 1);
    });
  });
  duo.WaitInRoom(0);
  // A successful read would lead to the same room, so the log entry is what proves that the
  // failure took place.
  EXPECT_TRUE(duo.On(0, [] {
    return platform::Device::Current().GetLog().Contains(platform::LogType::Log,
                                                         "PlayFab error: Failed to retrieve title data");
  }));
}

TEST(AppStartupTest, AFailedSignInShowsTheNetworkPopupAndOnlyClosingItQuits) {
  AppDuo duo(1);
  duo.Backend().TransportOf(duo.harness->GetDevice(0)).DropRequests("", -1);
  duo.StartApps();
  duo.WaitUntil([&] { return duo.Visible(0, NETWORK_POPUP); }, "the network popup after the failed sign-in", 60);
  // Five seconds with the popup open show that the app does not quit by itself.
  duo.harness->StepFor(5);
  EXPECT_FALSE(duo.Quit(0));
  ASSERT_TRUE(duo.Player(0).Tap(std::string(NETWORK_POPUP) + "/OkButton"));
  duo.harness->StepFrames(2);
  EXPECT_TRUE(duo.Quit(0));
  EXPECT_FALSE(duo.InRoom(0));
}

TEST(AppStartupTest, AnUnloadableRecordStillReachesTheLastStepThenShowsTheNetworkPopup) {
  AppDuo duo(1);
  // Only this function's requests are dropped, so sign-in can pass and the failure falls on
  // loading the record.
  duo.Backend().TransportOf(duo.harness->GetDevice(0)).DropRequests("ExecuteFunction", -1);
  duo.StartApps();
  duo.WaitUntil([&] { return duo.Visible(0, NETWORK_POPUP); }, "the network popup after the record failed", 90);
  // Calling back() on an empty vector is undefined, hence the ASSERT before it.
  ASSERT_FALSE(duo.steps[0].empty());
  EXPECT_EQ(duo.steps[0].back(), (LoadingStep{1.0f, "Loading Lobby"}));
  EXPECT_FALSE(duo.InRoom(0));
}

TEST(AppStartupTest, LostConnectivityShowsTheNetworkPopupWhoseClosingQuits) {
  AppDuo duo(1);
  duo.StartApps();
  duo.WaitInRoom(0);
  // Connectivity goes only after the room is joined, so the popup must also appear once start-up
  // is over.
  duo.On(0, [] {
    platform::os::OsServices::Current().SetInternetReachability(platform::os::NetworkReachability::NotReachable);
  });
  duo.WaitUntil([&] { return duo.Visible(0, NETWORK_POPUP); }, "the network popup");
  EXPECT_FALSE(duo.Quit(0));
  ASSERT_TRUE(duo.Player(0).Tap(std::string(NETWORK_POPUP) + "/OkButton"));
  duo.harness->StepFrames(2);
  EXPECT_TRUE(duo.Quit(0));
}

}  // namespace
}  // namespace app::testing
