#include <gtest/gtest.h>

#include <string>

#include "RunEndSupport.h"

namespace run::testing {
namespace {

constexpr int OWNER = EndDuo::OWNER;
constexpr int GUEST = EndDuo::GUEST;

// One player leaves from the pause screen, or both at once: each device cleans its run up once and comes
// back to the lobby once; a toggle that comes after is ignored.
TEST(RunLeaveTest, LeavingFromThePauseScreenBringsBothBackToTheLobbyOnce) {
  for (const bool both : {false, true}) {
    SCOPED_TRACE(both ? "both leave at once" : "the guest leaves");
    EndDuo duo;
    int quits[2] = {0, 0};
    for (int device = 0; device < 2; ++device)
      duo.On(device,
             [&, device] { duo.Run(device)->OnQuitGameEvent.Subscribe([&quits, device] { ++quits[device]; }); });
    duo.PressPause(GUEST);
    duo.StepFor(0.3);
    if (both) {
      duo.On(OWNER, [&] { duo.ScreensOf(OWNER).PauseScreenRef()->OnLeaveGameClickEvent.Invoke(); });
      duo.On(GUEST, [&] { duo.ScreensOf(GUEST).PauseScreenRef()->OnLeaveGameClickEvent.Invoke(); });
    } else {
      duo.Leave(GUEST);
    }
    duo.WaitFor([&] { return duo.BackInLobby(OWNER) && duo.BackInLobby(GUEST); }, "both in the lobby", 10);
    duo.StepFor(0.5);
    duo.On(OWNER, [&] { duo.Shared(OWNER).RaiseLeaveGameFlag(); });
    duo.StepFor(0.5);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_EQ(quits[device], 1);
      EXPECT_TRUE(duo.BackInLobby(device));
      EXPECT_FALSE(duo.Player(device).IsVisible(LOADING_SCREEN)) << "the late toggle shows nothing";
      EXPECT_FALSE(duo.Player(device).IsVisible(PAUSE_SCREEN));
      EXPECT_FALSE(duo.Car(device));
      EXPECT_LE(CountIn(duo.History(device), "Quit game"), 2);
    }
  }
}

}  // namespace
}  // namespace run::testing
