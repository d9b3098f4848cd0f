/*
 * Plays the exchange of roles between two devices from request to landing. The shooter presses its
 * button, the driver accepts with its own, both enter Switching with play paused while a camera
 * flies, and each device returns to Idle when its own flight lands. The devices follow each
 * other's state over the room, so the tests slow a flight or delay a link to force a particular
 * order of events. SwitchDuo records events and landings per device from the moment it is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CarHealth.h"
#include "platform/room/ReplicatedTransform.h"
#include "run/SwitchButton.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

using Pause = GameplayRealtimeModel::PauseStateEnum;

// A and B name devices, not roles: after one switch A shoots and B drives, and after two they are
// back where they began.
constexpr int A = CombatDuo::DRIVER;   // the room owner, drives first
constexpr int B = CombatDuo::SHOOTER;  // the guest, shoots first
constexpr const char* STATE_LOG = "SwitchController::SetCurrentState : Setting new state: ";

// The hint's state, or the rest it goes on to.
bool Hinting(const std::string& buttonState) {
  return buttonState == SwitchButton::HintingToSwitchTransition || buttonState == SwitchButton::SwitchHighlightIdle;
}

// A run under way whose switch events, state log lines and flight landings are recorded per device.
struct SwitchDuo : CombatDuo {
  std::vector<SwitchStateEnum> events[2];
  int landings[2] = {0, 0};

  // The base constructor runs first, so the controllers looked up here have to exist once it
  // returns. The handlers keep this, which ties them to the object's address, so a SwitchDuo must
  // stay where it was built.
  explicit SwitchDuo(bool pastTutorial = true) : CombatDuo(pastTutorial) {
    for (int device = 0; device < 2; ++device)
      On(device, [&, device] {
        Find<SwitchController>(device)->OnSwitchStateChangeEvent.Subscribe(
            [this, device](SwitchStateEnum state) { events[device].push_back(state); });
        Find<CamerasController>(device)->_switchCameraManager->OnSwitchTransitionAnimationDoneEvent.Subscribe(
            [this, device] { ++landings[device]; });
      });
  }

  // Keeps only the lines that start with the prefix and cuts it off, in log order, so a line
  // ending in "Switching" comes back as just that word.
  std::vector<std::string> StateLog(int device) {
    std::vector<std::string> lines;
    for (const auto& entry : Log(device).Entries())
      if (entry.message.starts_with(STATE_LOG)) lines.push_back(entry.message.substr(std::string(STATE_LOG).size()));
    return lines;
  }
  // The switch button's animator state.
  std::string Button(int device) {
    return On(device, [&] {
      const SwitchButton& button = *Find<InGameUIController>(device)->_switchButton;
      return button._buttonAnimator->CurrentStateName(button._buttonAnimator->GetLayerIndex(button._animatorLayerName));
    });
  }
  bool CanPress(int device) { return Player(device).IsInteractable(SWITCH_BUTTON); }
  void Press(int device) {
    // A refused tap fails the test but leaves only this helper, as a fatal assertion returns from
    // the function it stands in. Callers therefore make sure that the button is unlocked before
    // pressing.
    ASSERT_TRUE(Player(device).Tap(SWITCH_BUTTON)) << device;
    harness->StepFrames(2);
  }
  // The device's switch camera flies at that many times its usual speed.
  void FlightSpeed(int device, float factor) {
    // Multiplies the present speed, so repeated calls add up: 0.25 followed by 20 would give 5
    // times the usual speed.
    On(device, [&] { Find<CamerasController>(device)->_switchCameraManager->baseTransitionSpeed *= factor; });
  }
  void WaitLanded(int device, int count = 1) {
    // landings counts from the start of the run and is not reset, so a second flight is awaited
    // with count 2. With 1 the wait would end at once on the earlier landing.
    WaitFor([&] { return landings[device] >= count; }, "the switch flight landing", 15);
    harness->StepFrames(2);
  }
  bool OwnsCar(int device) {
    return On(device, [&] { return Car(device)->Model()->meta.IsOwnedLocally(); });
  }
  bool OwnsTurret(int device) {
    return On(device, [&] {
      return Find<FPSController>(device)->GetComponent<platform::room::ReplicatedTransform>()->IsOwnedLocally();
    });
  }
  Pause OwnPauseSlot(int device) {
    return On(device, [&] { return Run(device)->GetLocalPlayerPauseState(); });
  }
};

TEST(RoleSwitchTest, TheShooterAsksTheDriverAcceptsAndBothSwapRolesCarAndTurretThenEndIdleSilently) {
  SwitchDuo duo;
  EXPECT_FALSE(duo.CanPress(A)) << "the driver cannot ask";
  EXPECT_TRUE(duo.CanPress(B));

  duo.Press(B);
  // The request reaches the driver over the room. Its button accepts a press only after its own
  // state has followed.
  duo.WaitFor([&] { return duo.SwitchState(A) == SwitchStateEnum::SwitchRequest; }, "the driver following the request",
              5);
  EXPECT_EQ(duo.Button(B), SwitchButton::SwitchRequestHighlightTransition);
  EXPECT_EQ(duo.Button(A), SwitchButton::DriverSwitchHighlight);
  EXPECT_TRUE(duo.CanPress(A)) << "the driver may now accept";
  // The tap itself must go through, so the button is still live while the request stands. What is
  // checked is that it neither repeats nor withdraws the request.
  duo.Press(B);
  duo.StepFor(0.3);
  EXPECT_EQ(duo.SwitchState(B), SwitchStateEnum::SwitchRequest) << "the shooter's second press changes nothing";
  EXPECT_EQ(duo.SwitchState(A), SwitchStateEnum::SwitchRequest);

  duo.Press(A);
  duo.WaitFor([&] { return duo.SwitchState(B) == SwitchStateEnum::Switching; }, "the shooter following the switch", 5);
  duo.harness->Step();
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.Button(device), SwitchButton::BothSwitchAccepted);
    EXPECT_FALSE(duo.CanPress(device));
    EXPECT_EQ(duo.Player(device).LiveCamera().name, "TransitionCamera");
    EXPECT_NE(duo.PausedSystems(device), "") << "paused through the flight";
  }
  // The roles have changed hands already, while both cameras are still in the air and play is
  // paused.
  EXPECT_FALSE(duo.Drives(A));
  EXPECT_TRUE(duo.Drives(B));

  // Each device flies and lands on its own, so both have to be awaited before the end state is
  // read.
  duo.WaitLanded(A);
  duo.WaitLanded(B);
  duo.StepFor(1);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.landings[device], 1);
    EXPECT_EQ(duo.SwitchState(device), SwitchStateEnum::Idle);
    EXPECT_EQ(duo.Button(device), device == A ? SwitchButton::ShooterIdle : SwitchButton::DriverIdle);
    EXPECT_EQ(duo.PausedSystems(device), "") << "play resumed";
    // The state is Idle by now, yet neither the events nor the log lines contain it: three entries
    // for four states.
    EXPECT_EQ(duo.events[device],
              (std::vector<SwitchStateEnum>{SwitchStateEnum::SwitchRequest, SwitchStateEnum::Switching,
                                            SwitchStateEnum::SwitchDone}))
        << "the silent Idle raises nothing, here or on the mate";
    EXPECT_EQ(duo.StateLog(device), (std::vector<std::string>{"SwitchRequest", "Switching", "SwitchDone"}));
    // Ownership follows the role: the car goes to the new driver B and the turret to the new
    // shooter A.
    EXPECT_EQ(duo.OwnsCar(device), device == B);
    EXPECT_EQ(duo.OwnsTurret(device), device == A);
    EXPECT_EQ(duo.Player(device).LiveCamera().name, device == A ? "ShooterCamera" : "DriverCamera");
  }
  EXPECT_TRUE(duo.Player(A).IsVisible("ShootButton")) << "the new shooter's";
  EXPECT_FALSE(duo.Player(B).IsVisible("ShootButton"));
  EXPECT_TRUE(duo.CanPress(A)) << "the new shooter may ask";
  EXPECT_FALSE(duo.CanPress(B));
}

TEST(RoleSwitchTest, ARequestMadeDuringTheMatesFlightIsFollowedWhenThatFlightLands) {
  SwitchDuo duo;
  // A quarter of the speed makes B's flight last about four times as long, which leaves room for A
  // to land and ask again meanwhile.
  duo.FlightSpeed(B, 0.25f);
  duo.SwitchRoles();
  duo.WaitLanded(A);
  // The case depends on B still flying here; otherwise the request would simply be followed in the
  // usual way.
  ASSERT_EQ(duo.SwitchState(B), SwitchStateEnum::Switching);
  duo.Press(A);
  duo.StepFor(0.2);
  EXPECT_EQ(duo.SwitchState(A), SwitchStateEnum::SwitchRequest);
  EXPECT_EQ(duo.SwitchState(B), SwitchStateEnum::Switching) << "not followed in the flight";

  duo.WaitLanded(B);
  EXPECT_EQ(duo.SwitchState(B), SwitchStateEnum::SwitchRequest) << "the standing request, followed once back at Idle";
  EXPECT_EQ(duo.Button(B), SwitchButton::DriverSwitchHighlight);
  // Following the request and unlocking the button need not fall on the same frame, and Press
  // fails on a locked button.
  duo.WaitFor([&] { return duo.CanPress(B); }, "the new driver's button unlocked", 2);
  duo.Press(B);
  duo.WaitLanded(A, 2);
  duo.WaitLanded(B, 2);
  // The second switch undoes the first, so A drives again.
  EXPECT_TRUE(duo.Drives(A));
  EXPECT_FALSE(duo.Drives(B));
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.SwitchState(device), SwitchStateEnum::Idle) << device;
    EXPECT_EQ(duo.PausedSystems(device), "") << device;
  }
}

TEST(RoleSwitchTest, TheRequestALandedSwitchAnsweredIsNotFollowedAgain) {
  // The driver's flight lands before the shooter's Switching reaches it: the shooter's slot still shows
  // the request the driver just accepted.
  SwitchDuo duo;
  // A's flight is made very short and B's link slow, so that A lands before it hears that B has
  // begun switching.
  duo.FlightSpeed(A, 20);
  duo.harness->SetRoomLink(B, platform::net::LinkConditions{.latency = 0.4});
  duo.Press(B);
  duo.WaitFor([&] { return duo.SwitchState(A) == SwitchStateEnum::SwitchRequest; }, "the driver following the request",
              5);
  duo.Press(A);
  duo.WaitLanded(A);
  // Confirms that the awkward moment was reached: A has landed while the guest's slot still reads
  // SwitchRequest. Only then does the Idle check below prove that the old request is ignored.
  ASSERT_EQ(duo.On(A, [&] { return duo.Find<SwitchController>(A)->Model()->roomGuestSwitchState.Get(); }),
            SwitchStateEnum::SwitchRequest);
  EXPECT_EQ(duo.SwitchState(A), SwitchStateEnum::Idle);
  duo.WaitLanded(B);
  duo.StepFor(1);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.SwitchState(device), SwitchStateEnum::Idle);
    // Exactly one of each: following the old request again would add a second SwitchRequest on A.
    EXPECT_EQ(duo.events[device],
              (std::vector<SwitchStateEnum>{SwitchStateEnum::SwitchRequest, SwitchStateEnum::Switching,
                                            SwitchStateEnum::SwitchDone}));
  }
  EXPECT_FALSE(duo.Drives(A));
  EXPECT_TRUE(duo.Drives(B));
}

// A pause or the car's death while a device flies stands when its flight lands: the systems stay paused
// and the dead car does not heal.
TEST(RoleSwitchTest, APauseOrADeathDuringTheFlightIsNotUndoneWhenItLands) {
  enum class What { FocusLost, Death };
  for (const What what : {What::FocusLost, What::Death}) {
    SCOPED_TRACE(what == What::Death ? "death" : "focus lost");
    SwitchDuo duo;
    int deaths = 0;
    duo.On(B, [&] { duo.Car(B)->OnDeathEvent.Subscribe([&] { ++deaths; }); });
    // The slow flight leaves time to lose focus or die before B lands.
    duo.FlightSpeed(B, 0.25f);
    duo.SwitchRoles();
    // The interruption should strike the device that already holds the car, as B is the new
    // driver.
    duo.WaitFor([&] { return duo.OwnsCar(B); }, "the new driver holding the car", 2);
    if (what == What::FocusLost) {
      duo.On(B, [&] { platform::Device::Current().SendFocus(false); });
    } else {
      duo.On(B, [&] { duo.Car(B)->GetComponent<CarHealth>()->TakeDamage(3); });
    }
    duo.harness->StepFrames(2);
    ASSERT_EQ(duo.SwitchState(B), SwitchStateEnum::Switching) << "still in its flight";
    duo.WaitLanded(B);
    // The death case runs longer so that healing or a resume coming well after the landing would
    // still be caught.
    duo.StepFor(what == What::Death ? 6 : 1);
    EXPECT_EQ(duo.SwitchState(B), SwitchStateEnum::Idle);
    // The full list is compared, so a landing that resumed even one system would fail.
    EXPECT_EQ(duo.PausedSystems(B), "enemies explosions decor tilt turret hud tutorial car");
    if (what == What::FocusLost) {
      EXPECT_EQ(duo.OwnPauseSlot(B), Pause::Paused);
      EXPECT_TRUE(duo.Player(B).IsVisible(run::testing::PAUSE_SCREEN));
      // The pause is lifted on both devices before B is expected to run again.
      for (int device = 0; device < 2; ++device) duo.On(device, [&] { duo.Run(device)->PauseGame(false, false); });
      duo.StepFor(0.2);
      EXPECT_EQ(duo.PausedSystems(B), "") << "resumed by the pause screen, not by the flight";
    } else {
      EXPECT_FALSE(duo.Run(B)->Playing());
      EXPECT_EQ(deaths, 1);
      EXPECT_EQ(duo.On(B, [&] { return duo.Car(B)->GetComponent<CarHealth>()->Model()->currentHealth.Get(); }), 0)
          << "no healing behind the death screen";
    }
  }
}

// An enemy the shooter's colour cannot hurt makes the shooter's switch button hint; one it can hurt does not,
// and the driver's button never hints from the enemies.
TEST(RoleSwitchTest, TheShootersButtonHintsForAnEnemyItsColourCannotHurt) {
  for (const bool shootersColour : {true, false}) {
    SCOPED_TRACE(shootersColour ? "the shooter's colour" : "the driver's colour");
    SwitchDuo duo;
    // The robot wears one player's own colour. In B's colour the shooter can hurt it and needs no
    // hint; in A's colour only the other player can, so B's button must hint.
    const PlayerColor colour = duo.Players(shootersColour ? B : A).GetLocalPlayerColor();
    duo.Order(RobotWave("R", true, 1), colour);
    // Both devices need to have the robot first, or the missing hint on the driver's side would
    // prove nothing.
    duo.WaitFor([&] { return !duo.Robots(B).empty() && !duo.Robots(A).empty(); }, "a robot on both", 5);
    EXPECT_EQ(Hinting(duo.Button(B)), !shootersColour);
    EXPECT_FALSE(Hinting(duo.Button(A)));
  }
}

}  // namespace
}  // namespace combat::testing
