#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/AppController.h"
#include "app/screens/LoadingScreen.h"
#include "cloud/CloudFunctions.h"
#include "online/RoomConnectionController.h"
#include "online/UserDataManager.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/InProcessBackendTransport.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/os/OsServices.h"
#include "platform/sim/DuoHarness.h"
#include "platform/sim/ScriptedPlayer.h"
#include "scenes/GameContent.h"

namespace {

using platform::sim::DuoHarness;
using platform::sim::ScriptedPlayer;

constexpr const char* NETWORK_POPUP = "AppRoot/ScreensCanvas/NetworkEventsPopup/Content";
constexpr const char* FORCED_UPDATE = "AppRoot/ScreensCanvas/ForcedUpdateScreen/Content";

struct Step {
  float fill;
  std::string text;
  bool operator==(const Step&) const = default;
};

// Builds the app scene on each device after the test has had its say about the backend.
class AppStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::sim::HarnessConfig config;
    config.devices = 2;
    config.network.latency = 0.02;
    config.roomAdmission = true;
    config.installBackend = cloud::RegisterCloudFunctions;
    config.install = [](platform::Device& device) { RegisterGameContent(device.GetEngine()); };
    harness_ = std::make_unique<DuoHarness>(std::move(config));
    steps_.assign(harness_->DeviceCount(), {});
  }

  // Loads the app scene on every device, recording each device's loading steps from its first frame.
  void StartApps() {
    for (int i = 0; i < harness_->DeviceCount(); ++i) {
      harness_->On(i, [this, i](platform::Device& device) {
        AppController::OnAppLoadingProgressEvent().Subscribe(
            [this, i](float fill, const std::string& text) { steps_[i].push_back({fill, text}); });
        device.GetEngine().LoadSceneNow(APP_SCENE);
      });
    }
  }

  DuoHarness& Harness() { return *harness_; }
  platform::backend::EmbeddedBackend& Backend() { return harness_->Backend(); }

  template <class T>
  T OnDevice(int i, const std::function<T(platform::Device&)>& read) {
    T value{};
    harness_->On(i, [&](platform::Device& device) { value = read(device); });
    return value;
  }

  platform::Ref<AppController> App(int i) {
    return OnDevice<platform::Ref<AppController>>(
        i, [](platform::Device& d) { return d.GetEngine().FindObjectOfType<AppController>(); });
  }

  bool Visible(int i, const std::string& path) {
    return OnDevice<bool>(i, [&](platform::Device& d) { return ScriptedPlayer(d).IsVisible(path); });
  }

  bool InRoom(int i) {
    return OnDevice<bool>(i, [&](platform::Device&) {
      auto app = App(i);
      return app && !app->RoomConnection().IsDisconnected() && !app->RoomConnection().CurrentRoomId().empty();
    });
  }

  std::unique_ptr<DuoHarness> harness_;
  std::vector<std::vector<Step>> steps_;
};

TEST_F(AppStartupTest, FirstStartWalksTheLoadingStepsInOrderAndJoinsTheOwnCodesRoom) {
  StartApps();
  Harness().StepFor(1);
  EXPECT_TRUE(Visible(0, "AppRoot/ScreensCanvas/LoadingScreen/Content"));
  Harness().StepUntil([&] { return InRoom(0) && InRoom(1); }, 30, "both devices in their starting rooms");

  const std::vector<Step> expected{{0.0f, "Loading Game Controller"}, {0.1f, "Logging in to Account"},
                                   {0.25f, "Loading Inventory"},      {0.4f, "Loading Missions"},
                                   {0.55f, "Loading Leaderboard"},    {0.7f, "Loading Rewards"},
                                   {0.8f, "Checking for Update"},     {0.9f, "Loading Player Data"},
                                   {1.0f, "Loading Lobby"}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(steps_[i], expected) << "device " << i;
    auto app = App(i);
    ASSERT_EQ(app->LocalUserShortId().size(), 6u);
    const std::string version = OnDevice<std::string>(i, [](platform::Device& d) { return d.GetApplication().Version(); });
    EXPECT_EQ(app->RoomConnection().CurrentRoomId(), app->LocalUserShortId() + "#" + version);
    EXPECT_TRUE(OnDevice<bool>(i, [&](platform::Device&) { return app->IsLocalPlayerRoomOwner(); }));
  }
  EXPECT_NE(App(0)->LocalUserShortId(), App(1)->LocalUserShortId());
  Harness().StepFor(1.5);
  EXPECT_EQ(OnDevice<std::string>(
                0, [](platform::Device& d) { return ScriptedPlayer(d).TextOf("AppRoot/ScreensCanvas/LoadingScreen/Content/Step"); }),
            "Loading Lobby");
  EXPECT_EQ(OnDevice<std::string>(
                0, [](platform::Device& d) { return ScriptedPlayer(d).TextOf("AppRoot/ScreensCanvas/LoadingScreen/Content/Percent"); }),
            "100%");
}

TEST_F(AppStartupTest, VersionListedAmongOthersPassesAndAMissingOneShowsTheForcedUpdateAndJoinsNoRoom) {
  const std::string version =
      OnDevice<std::string>(0, [](platform::Device& d) { return d.GetApplication().Version(); });
  // Two spaces: the empty piece between them is kept and matches nothing.
  Backend().Server().SetTitleData("currentVersions", "0.0.1  " + version);
  StartApps();
  Harness().StepUntil([&] { return InRoom(0); }, 30, "the listed version joins its room");

  SetUp();
  Backend().Server().SetTitleData("currentVersions", "0.0.1 0.0.2");
  StartApps();
  Harness().StepUntil([&] { return Visible(0, FORCED_UPDATE); }, 30, "the forced-update screen");
  Harness().StepFor(2);
  EXPECT_FALSE(InRoom(0));
  EXPECT_TRUE(App(0)->StartupEnded());
}

TEST_F(AppStartupTest, AFailedTitleDataReadCountsAsUpToDate) {
  StartApps();
  // Only the version check's read fails: the progression's title data came before it.
  auto& transport = Backend().TransportOf(Harness().GetDevice(0));
  harness_->On(0, [&](platform::Device&) {
    AppController::OnAppLoadingProgressEvent().Subscribe([&](float, const std::string& text) {
      if (text == "Checking for Update") transport.DropRequests("GetTitleData", 1);
    });
  });
  Harness().StepUntil([&] { return InRoom(0); }, 60, "the room after the failed version check");
  EXPECT_TRUE(OnDevice<bool>(0, [](platform::Device& d) {
    return d.GetLog().Contains(platform::LogType::Log, "PlayFab error: Failed to retrieve title data");
  }));
}

TEST_F(AppStartupTest, AFailedSignInShowsTheNetworkPopupAndClosingItQuits) {
  Backend().TransportOf(Harness().GetDevice(0)).DropRequests("", -1);
  StartApps();
  Harness().StepUntil([&] { return Visible(0, NETWORK_POPUP); }, 60, "the network popup after the failed sign-in");
  EXPECT_FALSE(OnDevice<bool>(0, [](platform::Device& d) { return d.GetApplication().QuitRequested(); }));
  harness_->On(0, [](platform::Device& d) { ScriptedPlayer(d).Tap(std::string(NETWORK_POPUP) + "/OkButton"); });
  Harness().StepFrames(2);
  EXPECT_TRUE(OnDevice<bool>(0, [](platform::Device& d) { return d.GetApplication().QuitRequested(); }));
  EXPECT_FALSE(InRoom(0));
}

TEST_F(AppStartupTest, AnUnloadableRecordStillReachesTheLastStepThenShowsTheNetworkPopup) {
  Backend().TransportOf(Harness().GetDevice(0)).DropRequests("ExecuteFunction", -1);
  StartApps();
  Harness().StepUntil([&] { return Visible(0, NETWORK_POPUP); }, 90, "the network popup after the record failed");
  ASSERT_FALSE(steps_[0].empty());
  EXPECT_EQ(steps_[0].back(), (Step{1.0f, "Loading Lobby"}));
  EXPECT_FALSE(InRoom(0));
}

TEST_F(AppStartupTest, LostConnectivityShowsTheNetworkPopupWhoseClosingQuits) {
  StartApps();
  Harness().StepUntil([&] { return InRoom(0); }, 30, "the starting room");
  harness_->On(0, [](platform::Device&) {
    platform::os::OsServices::Current().SetInternetReachability(platform::os::NetworkReachability::NotReachable);
  });
  Harness().StepUntil([&] { return Visible(0, NETWORK_POPUP); }, 30, "the network popup");
  harness_->On(0, [](platform::Device& d) { ScriptedPlayer(d).Tap(std::string(NETWORK_POPUP) + "/OkButton"); });
  Harness().StepFrames(2);
  EXPECT_TRUE(OnDevice<bool>(0, [](platform::Device& d) { return d.GetApplication().QuitRequested(); }));
}

}  // namespace
