/*
 * Starts whole runs on two simulated devices and checks what each device holds once play begins.
 * Device 0 opens the room and its choices, such as the car, decide for both; device 1 joins. The
 * tests drive the pair by waiting on conditions and stepping simulated time, then look into each
 * device's scene, cameras and managers. Code that depends on the current device is passed through
 * On, with the number of the device it must run for. The free functions at the top narrow the
 * recorded states and count cars, which lets a test tell a car that was received from one that was
 * created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunDuoSupport.h"
#include "app/debug/DebugCanvasHandler.h"
#include "combat/AutomaticRifle.h"
#include "combat/CamerasController.h"
#include "combat/SwitchCameraManager.h"
#include "online/QyrRealtime.h"

namespace run::testing {
namespace {

using S = QyrPlayerStateEnum;
using Pause = GameplayRealtimeModel::PauseStateEnum;

// The states of a run's start, from the first one after the lobby.
std::vector<S> FromLoading(const std::vector<S>& states) {
  // If the device never reached LoadingGameplay, the search gives the end and the result is empty,
  // so the comparison fails with a readable difference.
  auto at = std::find(states.begin(), states.end(), S::LoadingGameplay);
  return {at, states.end()};
}

// Walks the scene objects of the device's engine, so a car received from the mate counts as much
// as one created here.
int CarsOn(RunDuo& duo, int device) {
  return duo.On(device, [] {
    int cars = 0;
    platform::Device::Current().GetEngine().ForEachObject([&](platform::SceneObject& object) {
      if (object.GetComponent<CarController>()) ++cars;
    });
    return cars;
  });
}

// Counts from the list QyrRealtime keeps of instantiated objects instead of the scene. One car in
// the scene and none in this list means that the car came from the other device.
int CarsCreatedBy(RunDuo& duo, int device) {
  return duo.On(device, [] {
    int cars = 0;
    // An entry can be null, so it is tested before its component is looked up.
    for (const auto& object : QyrRealtime::InstantiatedObjects())
      if (object && object->GetComponent<CarController>()) ++cars;
    return cars;
  });
}

TEST(GameplayControllerTest, BothDevicesLoadPlayTheIntroAndStartTogether) {
  RunDuo duo;
  duo.PressPlayAndJoin();
  duo.WaitFor([&] { return duo.Running(0) && duo.Running(1); }, "both runs started");
  // The transition has to be checked between the two waits: it covers both devices once their runs
  // are started, and is hidden again by the time both play.
  for (int device = 0; device < 2; ++device) {
    EXPECT_TRUE(duo.Visible(device, TRANSITION)) << device;
    EXPECT_EQ(duo.Player(device).TextOf(TRANSITION_CAPTION), "Création de la partie");
  }
  duo.WaitFor([&] { return duo.BothPlaying(); }, "both devices playing");
  duo.StepFor(1);

  // The recorded states must match as a whole, so a state that is skipped, repeated or out of
  // order fails the test.
  const std::vector<S> start = {S::LoadingGameplay, S::Intro, S::InGameplayReady, S::Playing};
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(FromLoading(duo.states[device]), start);
    EXPECT_EQ(duo.GameEvents(device, "Start"), 1);
    EXPECT_FALSE(duo.Visible(device, TRANSITION));
    EXPECT_FALSE(duo.Visible(device, PAUSE_SCREEN));
    EXPECT_EQ(CarsOn(duo, device), 1);
    EXPECT_EQ(duo.Car(device)->GetSceneObject().Name(), "PF_Car_01(Clone)");
    EXPECT_TRUE(duo.On(device, [&] { return static_cast<bool>(duo.Run(device)->SkyCube()); }));
    EXPECT_EQ(duo.Car(device)->StartingColor(), duo.Players(device).GetLocalPlayerColor());
    EXPECT_EQ(duo.PausedSystems(device), "");
    EXPECT_TRUE(duo.Find<LandscapeController>(device)->Shown());
    EXPECT_TRUE(duo.Find<TutorialManager>(device)->Running()) << "a new duo plays the tutorial";
    auto gyro = duo.Find<GyroData>(device);
    EXPECT_TRUE(duo.On(device, [&] { return gyro->GetSceneObject().ActiveInHierarchy(); }));
    EXPECT_EQ(gyro->IsLocalPlayerDriver(), duo.Players(device).IsLocalPlayerDriver());
    EXPECT_EQ(duo.Find<EnemiesController>(device)->PlayerCar(), duo.Car(device)->GetSceneObjectRef());

    // The driver's and switch cameras follow the car, the shooter's its rifle; the switch camera waits at the
    // end of the car's camera path for a driver, at its start for a shooter.
    auto cameras = duo.Find<CamerasController>(device);
    const auto car = duo.Car(device)->GetSceneObjectRef();
    EXPECT_EQ(cameras->_driverCamera->Follow(), car);
    EXPECT_EQ(cameras->_switchCamera->LookAt(), car);
    EXPECT_EQ(cameras->_shooterCamera->Follow(), duo.Car(device)->_automaticRifleController->GetSceneObjectRef());
    const bool drives = duo.Players(device).IsLocalPlayerDriver();
    EXPECT_EQ(cameras->_driverCamera->Enabled(), drives);
    EXPECT_EQ(cameras->_shooterCamera->Enabled(), !drives);
    auto dolly = cameras->_switchCameraManager->_dollyCart;
    ASSERT_TRUE(dolly->path);
    EXPECT_EQ(dolly->Position(), drives ? dolly->path->PathLength() : 0.0f);
    EXPECT_TRUE(duo.On(device, [&] { return cameras->_mainCamera->ActiveSelf(); }));
  }
  // The owner creates the car; the guest only receives it.
  EXPECT_EQ(CarsCreatedBy(duo, 0), 1);
  EXPECT_EQ(CarsCreatedBy(duo, 1), 0);
  // The driver owns the car's model.
  const int driver = duo.Players(0).IsLocalPlayerDriver() ? 0 : 1;
  EXPECT_TRUE(duo.Car(driver)->IsLocalPlayerDriver());
  EXPECT_FALSE(duo.Car(1 - driver)->IsLocalPlayerDriver());
  EXPECT_TRUE(duo.On(driver, [&] { return duo.Car(driver)->Model()->IsOwnedLocally(); }));
}

TEST(GameplayControllerTest, TheOwnerCreatesTheCarOfItsSelectedCarOrTheDefaultOne) {
  struct Case {
    const char* selected;
    const char* created;
    int errors;
  };
  // The text stops after the opening quote, so the selected name completes it: for Car_Unknown the
  // log must hold "car 'Car_Unknown' is not linked to a gameplay prefab" once.
  const std::string error = "GameplayController::OnWorldSceneLoaded : Config issue: car '";
  for (const Case& c : {Case{"Car_03", "PF_Car_03(Clone)", 0}, Case{"Car_Unknown", "PF_Car_01(Clone)", 1}}) {
    SCOPED_TRACE(c.selected);
    RunDuo duo;
    // Chosen on the owner's device before the run starts, because the car is created from this
    // selection. The guest selects nothing, yet must show the same car.
    duo.On(0, [&] { PlayersManager::Instance().SetLocalPlayerSelectedCar(c.selected); });
    duo.StepFor(0.3);
    duo.StartRun();
    EXPECT_EQ(duo.Car(0)->GetSceneObject().Name(), c.created);
    EXPECT_EQ(duo.Car(1)->GetSceneObject().Name(), c.created);
    EXPECT_EQ(duo.Errors(0, error + c.selected + "' is not linked to a gameplay prefab"), c.errors);
  }
}

// Whichever intro ends first, that device waits in InGameplayReady until the other is ready too.
TEST(GameplayControllerTest, NeitherDevicePlaysBeforeBothAreReady) {
  for (int slow : {0, 1}) {
    SCOPED_TRACE(slow);
    RunDuo duo;
    duo.PressPlayAndJoinWithSlowIntro(slow, 4);
    // A negative value means that the quick device hasn't been seen ready yet; the first time it
    // is, the moment is kept and later steps leave it alone.
    double readyAt = -1;
    duo.WaitFor(
        [&] {
          if (readyAt < 0 && duo.State(1 - slow) == S::InGameplayReady) readyAt = duo.harness->Now();
          for (int device = 0; device < 2; ++device) {
            if (duo.State(device) != S::Playing) continue;
            // The condition runs again as time is stepped, so this looks at the mate during the
            // wait and not just at its end. InGameplayReady is accepted because the two devices
            // need not enter Playing in the same step.
            const S mate = duo.State(1 - device);
            EXPECT_TRUE(mate == S::InGameplayReady || mate == S::Playing) << device << " played alone";
          }
          return duo.BothPlaying();
        },
        "both devices playing");
    // The slow intro is set to 4, so a wait of more than 3 proves that the quick device was held
    // back, with some margin for the steps around it.
    EXPECT_GT(duo.harness->Now() - readyAt, 3) << "the quick device waited for the slow one";
  }
}

// Toggles set before the run reach the car at its set-up and the enemies at the start of play; a toggle during
// play applies at once. Each device keeps its own.
TEST(GameplayControllerTest, TheDebugMenusCheatsReachTheCarAndTheEnemies) {
  RunDuo duo;
  auto debug = duo.Find<DebugCanvasHandler>(0);
  duo.On(0, [&] {
    // Set without notification, the toggles tell nobody that they changed, so the cheats can
    // arrive only by being read when the run is set up.
    for (const auto& toggle :
         {debug->_noDamageToggle, debug->_noDeathToggle, debug->_noEnemiesToggle, debug->_oneByOneEnemiesToggle})
      toggle->SetIsOnWithoutNotify(true);
  });
  duo.StartRun();
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    // Nothing was toggled on device 1, so its four cheats must stay off.
    const bool on = device == 0;
    EXPECT_EQ(duo.Car(device)->_noDamageCheat, on);
    EXPECT_EQ(duo.Car(device)->_noDeathCheat, on);
    EXPECT_EQ(duo.Find<EnemiesController>(device)->_noEnemiesCheat, on);
    EXPECT_EQ(duo.Find<EnemiesController>(device)->_oneByOneEnemiesCheat, on);
  }
  // SetIsOn does notify, which is how a change made during play gets to the car.
  duo.On(0, [&] { debug->_noDeathToggle->SetIsOn(false); });
  EXPECT_FALSE(duo.Car(0)->_noDeathCheat);
}

}  // namespace
}  // namespace run::testing
