/*
 * Flies the switch camera along its dolly path and checks how long that takes, where the cart ends
 * and how often the done event comes. `FlySwitch` makes one complete flight at a given time scale
 * and returns what it saw, so that two speeds can be compared. The other tests stop time before a
 * flight and ask for a switch before play.
 */
#include <gtest/gtest.h>

#include "combat/CamerasController.h"
#include "combat/SwitchCameraManager.h"
#include "platform/engine/Time.h"
#include "run/RunDuoSupport.h"

namespace run::testing {
namespace {

struct Flight {
  double realSeconds = 0;
  int doneEvents = 0;
  std::string liveDuring;
  // Starts at -1, which is neither end of the path, so an unset value cannot pass for a finished
  // flight.
  float positionAfter = -1;
  float pathLength = 0;
  std::string liveAfter;
  std::string expectedLiveAfter;
  bool wasDriver = false;
};

// Device 0 switches role alone and flies its switch camera at the time scale; the flight is timed in real
// seconds, and the done events are counted until well after it.
Flight FlySwitch(float timeScale) {
  RunDuo duo;
  duo.StartRun();
  auto cameras = duo.Find<CamerasController>(0);
  auto manager = cameras->_switchCameraManager;
  Flight flight;
  duo.On(0, [&] {
    manager->OnSwitchTransitionAnimationDoneEvent.Subscribe([&] { ++flight.doneEvents; });
    // The role has to be read before it is switched below, since the expected camera and the
    // expected end of the path both depend on the old role.
    flight.wasDriver = PlayersManager::Instance().IsLocalPlayerDriver();
    flight.expectedLiveAfter = flight.wasDriver ? "DriverCamera" : "ShooterCamera";
    PlayersManager::Instance().SwitchLocalPlayerRole();
    platform::CurrentTime().SetTimeScale(timeScale);
    cameras->OnSwitch();
  });
  const double start = duo.harness->Now();
  // One step is enough for the transition camera to go live, and the flight is still under way
  // when its name is read.
  duo.harness->Step();
  flight.liveDuring = duo.Player(0).LiveCamera().name;
  duo.WaitFor([&] { return flight.doneEvents > 0; }, "the switch flight ends", 10);
  flight.realSeconds = duo.harness->Now() - start;
  // A second done event would have this further second to arrive in before the count is returned.
  duo.StepFor(1);
  flight.positionAfter = manager->_dollyCart->Position();
  flight.pathLength = manager->_dollyCart->path->PathLength();
  flight.liveAfter = duo.Player(0).LiveCamera().name;
  return flight;
}

TEST(SwitchCameraManagerTest, TheFlightTakesTheSameRealTimeAtHalfSpeedAndReportsOnce) {
  const Flight full = FlySwitch(1);
  const Flight half = FlySwitch(0.5f);
  for (const Flight* flight : {&full, &half}) {
    EXPECT_EQ(flight->doneEvents, 1);
    EXPECT_EQ(flight->liveDuring, "TransitionCamera");
    // The role camera enabled before the switch shows again: the run enables the new one.
    EXPECT_EQ(flight->liveAfter, flight->expectedLiveAfter);
    // A new driver rests at the path's end, a new shooter at its start.
    EXPECT_EQ(flight->positionAfter, flight->wasDriver ? 0.0f : flight->pathLength);
  }
  // Rules out a flight that ends at once, for which the two times would agree without proving
  // anything.
  EXPECT_GT(full.realSeconds, 0.5);
  // A flight on scaled time would take twice as long at half speed, so the times would differ by
  // more than 0.5 s, ten times the tolerance.
  EXPECT_NEAR(half.realSeconds, full.realSeconds, 0.05);
}

TEST(SwitchCameraManagerTest, ATimeScaleOfZeroHoldsTheFlightWhereItIs) {
  RunDuo duo;
  duo.StartRun();
  // The driver's device is chosen because its flight runs from the path's full length down to 0,
  // which gives both checks of the position below a known end.
  const int driver = duo.Players(0).IsLocalPlayerDriver() ? 0 : 1;
  auto manager = duo.Find<CamerasController>(driver)->_switchCameraManager;
  int done = 0;
  duo.On(driver, [&] {
    manager->OnSwitchTransitionAnimationDoneEvent.Subscribe([&] { ++done; });
    PlayersManager::Instance().SwitchLocalPlayerRole();
    // Time is stopped before the flight is triggered, so the cart must not leave its starting
    // point at all.
    platform::CurrentTime().SetTimeScale(0);
    manager->TriggerSwitchTransitionAnimation();
  });
  duo.StepFor(1);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(manager->_dollyCart->Position(), manager->_dollyCart->path->PathLength()) << "still at the driver's end";
  duo.On(driver, [] { platform::CurrentTime().SetTimeScale(1); });
  duo.WaitFor([&] { return done > 0; }, "the flight goes on once time runs", 5);
  EXPECT_EQ(manager->_dollyCart->Position(), 0.0f);
}

TEST(SwitchCameraManagerTest, ASwitchOutsidePlayStartsNoFlight) {
  RunDuo duo;
  auto cameras = duo.Find<CamerasController>(0);
  int done = 0;
  duo.On(0, [&] {
    cameras->_switchCameraManager->OnSwitchTransitionAnimationDoneEvent.Subscribe([&] { ++done; });
    cameras->OnSwitch();
  });
  duo.StepFor(2);
  // The flag and the priority show that no flight is running now; the event count also rules out
  // one that began and finished within the two seconds.
  EXPECT_FALSE(cameras->_switchCameraManager->Transitioning());
  EXPECT_EQ(cameras->_switchCameraManager->transitionCamera->Priority(), SwitchCameraManager::RESTING_PRIORITY);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace run::testing
