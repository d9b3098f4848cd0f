#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunEndSupport.h"
#include "run/SegmentsManager.h"

namespace run::testing {
namespace {

using Pause = EndDuo::Pause;
constexpr int OWNER = EndDuo::OWNER;
constexpr int GUEST = EndDuo::GUEST;

std::string PausedOrNot(EndDuo& duo, int device) {
  return duo.PausedSystems(device).empty() ? "running" : "paused";
}

// One press of the HUD's pause button pauses both devices; the mate's screen says who paused, and a press
// while already paused writes nothing.
TEST(RunPauseTest, ThePauseButtonPausesBothAndTheMateSeesWhoPaused) {
  EndDuo duo;
  duo.PressPause(GUEST);
  duo.StepFor(0.3);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.Slot(device), Pause::Paused);
    EXPECT_EQ(PausedOrNot(duo, device), "paused");
    EXPECT_TRUE(duo.Player(device).IsVisible(PAUSE_SCREEN));
  }
  duo.PressResume(GUEST);
  EXPECT_EQ(duo.Slot(GUEST), Pause::ResumeRequested);
  duo.On(GUEST, [&] { duo.Find<InGameUIController>(GUEST)->OnPauseButtonClickedEvent.Invoke(); });
  EXPECT_EQ(duo.Slot(GUEST), Pause::ResumeRequested) << "the pause button only pauses from Unpaused";
}

// Neither press alone resumes; in either order both count down once the second presses, over 1.5 s of real
// time even with the world stopped, and both play again.
TEST(RunPauseTest, BothMustPressResumeInEitherOrderAndTheCountdownRunsOnRealTime) {
  for (int first : {OWNER, GUEST}) {
    SCOPED_TRACE(first == OWNER ? "owner first" : "guest first");
    EndDuo duo;
    duo.PressPause(OWNER);
    duo.StepFor(0.3);
    duo.SetTimeScale(0);
    duo.PressResume(first);
    duo.StepFor(1);
    EXPECT_EQ(duo.Slot(first), Pause::ResumeRequested);
    EXPECT_EQ(duo.Slot(1 - first), Pause::Paused);
    EXPECT_EQ(PausedOrNot(duo, first), "paused") << "one press never resumes";

    // Each device's countdown, from its own Resuming to its own Resumed, in harness time.
    double began[2] = {-1, -1};
    double ended[2] = {-1, -1};
    duo.PressResume(1 - first);
    duo.WaitFor(
        [&] {
          for (int device = 0; device < 2; ++device) {
            const Pause slot = duo.Slot(device);
            if (slot == Pause::Resuming && began[device] < 0) began[device] = duo.harness->Now();
            if ((slot == Pause::Resumed || slot == Pause::Unpaused) && ended[device] < 0)
              ended[device] = duo.harness->Now();
          }
          return ended[0] >= 0 && ended[1] >= 0;
        },
        "both countdowns over", 5);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      ASSERT_GE(began[device], 0);
      EXPECT_NEAR(ended[device] - began[device], 1.5, 0.1);
    }
    duo.WaitFor([&] { return duo.Slot(0) == Pause::Unpaused && duo.Slot(1) == Pause::Unpaused; }, "both unpaused", 2);
    duo.SetTimeScale(1);
    duo.StepFor(0.2);
    for (int device = 0; device < 2; ++device) {
      EXPECT_EQ(PausedOrNot(duo, device), "running") << device;
      EXPECT_FALSE(duo.Player(device).IsVisible(PAUSE_SCREEN)) << device;
    }
  }
}

// A phone that loses focus, or its link, during either device's countdown pauses again; its mate, counting
// down or already Resumed, goes back to its pause view instead of waiting for an answer that cannot come.
// Both then resume together.
TEST(RunPauseTest, APauseDuringEitherCountdownSendsBothBackToThePauseView) {
  enum class Cause { Focus, LinkCut };
  struct Row {
    const char* what;
    Cause cause;
    int paused;
    double after;  // seconds after the second press
  };
  const Row rows[] = {
      {"focus lost by the first requester as its countdown starts", Cause::Focus, OWNER, 0.1},
      {"focus lost by the second requester mid-countdown", Cause::Focus, GUEST, 0.8},
      {"link cut of the guest mid-countdown", Cause::LinkCut, GUEST, 0.8},
      {"focus lost by the owner after both countdowns", Cause::Focus, OWNER, 1.58},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EndDuo duo;
    duo.PressPause(OWNER);
    duo.StepFor(0.3);
    duo.PressResume(OWNER);
    duo.PressResume(GUEST);
    duo.StepFor(row.after);
    if (row.cause == Cause::Focus) {
      duo.On(row.paused, [] { platform::Device::Current().SendFocus(false); });
      duo.StepFor(0.5);
    } else {
      duo.harness->SetRoomLinkCut(row.paused, true);
      duo.StepFor(8);
      duo.harness->SetRoomLinkCut(row.paused, false);
      duo.WaitFor([&] { return duo.MateConnected(0) && duo.MateConnected(1); }, "both back in the room", 20);
      duo.StepFor(1);
    }
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_EQ(duo.Slot(device), Pause::Paused);
      EXPECT_EQ(PausedOrNot(duo, device), "paused");
      EXPECT_TRUE(duo.Player(device).IsVisible(PAUSE_SCREEN));
    }
    duo.ResumeBoth(GUEST);
    duo.StepFor(0.2);
    for (int device = 0; device < 2; ++device) EXPECT_EQ(PausedOrNot(duo, device), "running") << device;
  }
}

// A slot value the game does not know, from the mate, is reported and changes nothing.
TEST(RunPauseTest, AnUnknownSlotValueFromTheMateIsLoggedAndIgnored) {
  EndDuo duo;
  duo.On(GUEST, [&] { duo.Shared(GUEST).SetRoomGuestPauseState(static_cast<Pause>(7)); });
  duo.StepFor(0.3);
  EXPECT_EQ(duo.Errors(OWNER, "GameplayController OnPauseStateChanged: 7 Case not handled yet !"), 1);
  EXPECT_EQ(duo.Slot(OWNER), Pause::Unpaused);
  EXPECT_EQ(PausedOrNot(duo, OWNER), "running");
}

// Each player's pause screen marks who has asked to resume: its own press beside the button, the mate's
// under it; the settings button opens the settings over the pause screen.
TEST(RunPauseTest, ThePauseScreenMarksWhoAskedToResumeAndOpensTheSettings) {
  EndDuo duo;
  duo.PressPause(OWNER);
  duo.StepFor(0.3);
  const std::string own = std::string(PAUSE_VIEW) + "/ResumeLightnings";
  const std::string mates = std::string(PAUSE_VIEW) + "/ResumeClock";
  duo.PressResume(GUEST);
  duo.StepFor(0.3);
  EXPECT_TRUE(duo.Player(GUEST).IsVisible(own));
  EXPECT_FALSE(duo.Player(GUEST).IsVisible(mates));
  EXPECT_FALSE(duo.Player(OWNER).IsVisible(own));
  EXPECT_TRUE(duo.Player(OWNER).IsVisible(mates));

  ASSERT_TRUE(duo.Player(OWNER).Tap(std::string(PAUSE_VIEW) + "/SettingsButton"));
  EXPECT_TRUE(duo.Player(OWNER).IsVisible("AppRoot/ScreensCanvas/SettingsUIController/Content"));
  EXPECT_TRUE(duo.Player(OWNER).IsVisible(PAUSE_SCREEN));
}

// A phone killed and opened again during play comes back paused; both resume together from where the road
// stood, on both devices alike.
TEST(RunPauseTest, ADeviceRestartedInPlayRejoinsPausedAndBothResumeWhereTheRoadStood) {
  for (const int restarted : {OWNER, GUEST}) {
    SCOPED_TRACE(restarted == OWNER ? "the owner, driving" : "the guest, shooting");
    EndDuo duo;
    duo.StepFor(1);
    duo.harness->RestartDevice(restarted);
    duo.Start({restarted});
    duo.WaitFor([&] { return duo.Run(restarted) && duo.Run(restarted)->Playing(); }, "back in the run", 40);
    duo.StepFor(1);
    const auto coordinate = [&](int device) {
      return duo.On(device, [&] { return duo.Run(device)->_segmentsManager->DistanceTraveled(); });
    };
    const float stood = coordinate(duo.Driver());
    for (int device = 0; device < 2; ++device) {
      EXPECT_EQ(duo.Slot(device), Pause::Paused) << device;
      EXPECT_NEAR(coordinate(device), stood, 0.5) << device;
    }
    duo.ResumeBoth();
    duo.StepFor(0.2);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_EQ(PausedOrNot(duo, device), "running");
      EXPECT_GE(coordinate(device), stood - 0.5);
      EXPECT_LT(coordinate(device), stood + 5) << "from where it stood, not from the start";
    }
  }
}

}  // namespace
}  // namespace run::testing
