#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RunEndSupport.h"
#include "app/common/StringExtensionMethods.h"
#include "combat/AutomaticRifle.h"
#include "platform/audio/AudioSystem.h"
#include "platform/json/EnumNames.h"
#include "platform/render/Animator.h"
#include "run/Coins.h"
#include "run/ShootButton2.h"
#include "run/ShootButtonAnimationManager.h"
#include "run/SwitchButton.h"

namespace run::testing {
namespace {

constexpr int OWNER = EndDuo::OWNER;  // drives
constexpr int GUEST = EndDuo::GUEST;  // shoots
constexpr const char* HUD = "AppRoot/Run/InGameUI";
constexpr const char* SWITCH_BUTTON = "AppRoot/Run/InGameUI/InteractiveCanvas/SwitchButton";
constexpr const char* SHOOT_BUTTON = "AppRoot/Run/InGameUI/InteractiveCanvas/ShootButton";
constexpr const char* SCORE_TEXT = "AppRoot/Run/InGameUI/NonInteractiveCanvases/ScoreText";
constexpr const char* COINS_TEXT = "AppRoot/Run/InGameUI/NonInteractiveCanvases/Coins/CoinsText";
constexpr const char* HIGHLIGHT = "event:/SFX/Player/SwitchHighlight";
constexpr const char* PORTRAITS = "AppRoot/Run/InGameUI/NonInteractiveCanvases/ProfileIcons/";

// A duo past the tutorial playing a run, read through its HUD.
struct HudDuo : EndDuo {
  InGameUIController& Hud(int device) { return *Find<InGameUIController>(device); }
  SwitchButton& Switch(int device) { return *Hud(device)._switchButton; }
  std::string ButtonState(int device) {
    return On(device, [&] {
      const SwitchButton& button = Switch(device);
      return button._buttonAnimator->CurrentStateName(button._buttonAnimator->GetLayerIndex(button._animatorLayerName));
    });
  }
  int Greyscale(int device) {
    return On(device, [&] { return Switch(device).switchButtonElementsMaterial->GetInt(SwitchButton::GREYSCALE); });
  }
  bool HighlightPlaying(int device) {
    return On(device, [] { return platform::audio::AudioSystem::Current().IsPlaying(HIGHLIGHT); });
  }
  int HighlightStarts(int device) {
    return On(device, [] {
      int starts = 0;
      for (const auto& record : platform::audio::AudioSystem::Current().Played()) starts += record.event == HIGHLIGHT;
      return starts;
    });
  }
};

enum class Slot { Idle, Request, Switching, Hint };

struct LookCase {
  Slot slot;
  bool driver;
  bool locked;
  int greyscale;
  bool pressable;
  const char* state;
  bool highlightLoop;
};

// The switch button's looks, from a fresh start of play for the role, with the tutorial's lock set or not.
TEST(InGameUIControllerTest, TheSwitchButtonsLookFollowsTheSlotTheRoleAndTheTutorialLock) {
  const LookCase cases[] = {
      {Slot::Idle, true, false, 1, false, SwitchButton::DriverIdle, false},
      {Slot::Idle, true, true, 1, false, SwitchButton::DriverIdle, false},
      {Slot::Idle, false, false, 0, true, SwitchButton::ShooterIdle, false},
      {Slot::Idle, false, true, 0, false, SwitchButton::ShooterIdle, false},
      // The driver's button turns coloured and pressable, with its loop, once the shooter asks.
      {Slot::Request, true, false, 0, true, SwitchButton::DriverSwitchHighlight, true},
      {Slot::Request, true, true, 0, false, SwitchButton::DriverSwitchHighlight, true},
      {Slot::Request, false, false, 0, true, SwitchButton::SwitchRequestHighlightTransition, false},
      {Slot::Request, false, true, 0, false, SwitchButton::SwitchRequestHighlightTransition, false},
      // Switching keeps the colour it had and cannot be pressed.
      {Slot::Switching, true, false, 1, false, SwitchButton::BothSwitchAccepted, false},
      {Slot::Switching, false, false, 0, false, SwitchButton::BothSwitchAccepted, false},
      {Slot::Hint, false, false, 0, true, SwitchButton::HintingToSwitchTransition, false},
      {Slot::Hint, false, true, 0, false, SwitchButton::HintingToSwitchTransition, false},
  };
  HudDuo duo;
  for (const LookCase& c : cases) {
    SCOPED_TRACE(std::string(c.state) + (c.driver ? " driver" : " shooter") + (c.locked ? " locked" : ""));
    duo.On(OWNER, [&] {
      InGameUIController& hud = duo.Hud(OWNER);
      hud.Hide();
      hud.StartGameplay(c.driver, false, false);
      hud._switchButton->SetTutoLock(c.locked);
      switch (c.slot) {
        case Slot::Idle: hud.SetSwitchButtonToIdle(c.driver); break;
        case Slot::Request: hud.SetSwitchButtonToRequest(c.driver); break;
        case Slot::Switching: hud.SetSwitchButtonToSwitching(); break;
        case Slot::Hint: hud.SetSwitchButtonToHinting(); break;
      }
    });
    EXPECT_EQ(duo.Greyscale(OWNER), c.greyscale);
    EXPECT_EQ(duo.Player(OWNER).IsInteractable(SWITCH_BUTTON), c.pressable);
    EXPECT_EQ(duo.ButtonState(OWNER), c.state);
    EXPECT_EQ(duo.On(OWNER, [&] { return duo.Switch(OWNER).HighlightSoundLoopPlaying(); }), c.highlightLoop);
  }
}

// The shooter asks and asks again, a hint comes, the driver accepts: the driver's loop starts once at the
// request and stops with the switch; the shooter's device never plays it.
TEST(InGameUIControllerTest, TheHighlightLoopPlaysOnceOnTheDriversDeviceFromTheRequestToTheSwitch) {
  HudDuo duo;
  ASSERT_TRUE(duo.Player(GUEST).Tap(SWITCH_BUTTON));
  duo.StepFor(0.5);
  EXPECT_TRUE(duo.HighlightPlaying(OWNER));
  ASSERT_TRUE(duo.Player(GUEST).Tap(SWITCH_BUTTON));
  duo.On(OWNER, [&] { duo.Hud(OWNER).SetSwitchButtonToRequest(true); });
  duo.StepFor(0.3);
  EXPECT_EQ(duo.HighlightStarts(OWNER), 1);

  ASSERT_TRUE(duo.Player(OWNER).Tap(SWITCH_BUTTON));
  duo.StepFor(0.5);
  EXPECT_FALSE(duo.HighlightPlaying(OWNER)) << "stopped with its fade-out";
  EXPECT_EQ(duo.HighlightStarts(OWNER), 1);
  EXPECT_EQ(duo.HighlightStarts(GUEST), 0);
}

// A request still standing when play stops: hiding the HUD stops the loop.
TEST(InGameUIControllerTest, HidingTheHudStopsTheHighlightLoop) {
  HudDuo duo;
  ASSERT_TRUE(duo.Player(GUEST).Tap(SWITCH_BUTTON));
  duo.StepFor(0.5);
  ASSERT_TRUE(duo.HighlightPlaying(OWNER));
  duo.KillCar();
  duo.StepFor(0.5);
  EXPECT_FALSE(duo.Player(OWNER).IsVisible(HUD + std::string("/InteractiveCanvas")));
  EXPECT_FALSE(duo.HighlightPlaying(OWNER));
  EXPECT_FALSE(duo.On(OWNER, [&] { return duo.Switch(OWNER).HighlightSoundLoopPlaying(); }));
}

// On the shooter's device a hint over a request shown, or over a hint already resting, keeps the state.
TEST(InGameUIControllerTest, AHintOverARequestOrARestingHintChangesNothing) {
  struct Case {
    bool request;
    double wait;
    const char* state;
  };
  const Case cases[] = {{true, 0, SwitchButton::SwitchRequestHighlightTransition},
                        {true, 1, SwitchButton::SwitchRequestWaitingIdle},
                        {false, 1, SwitchButton::SwitchHighlightIdle}};
  HudDuo duo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    duo.On(GUEST, [&] {
      InGameUIController& hud = duo.Hud(GUEST);
      hud.Hide();
      hud.StartGameplay(false, false, false);
      if (c.request)
        hud.SetSwitchButtonToRequest(false);
      else
        hud.SetSwitchButtonToHinting();
    });
    duo.StepFor(c.wait);
    ASSERT_EQ(duo.ButtonState(GUEST), c.state);
    duo.On(GUEST, [&] { duo.Hud(GUEST).SetSwitchButtonToHinting(); });
    EXPECT_EQ(duo.ButtonState(GUEST), c.state);
  }
}

// While the HUD is locked a press starts nothing, yet every release is reported, also of a press made before
// the lock, so that the turret never keeps firing.
TEST(InGameUIControllerTest, TheShootButtonIgnoresAPressWhileLockedAndAlwaysReportsTheRelease) {
  struct Case {
    bool lockBeforePress;
    std::vector<bool> reported;
  };
  const Case cases[] = {{true, {false}}, {false, {true, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lockBeforePress ? "locked, then pressed" : "pressed, then locked");
    HudDuo duo;
    std::vector<bool> reported;
    duo.On(GUEST, [&] {
      duo.Hud(GUEST).OnShootButtonStateChangedEvent.Subscribe([&](bool pressed) { reported.push_back(pressed); });
    });
    const auto lock = [&] { duo.On(GUEST, [&] { duo.Hud(GUEST).LockInteractableUI(true); }); };
    if (c.lockBeforePress) lock();
    ASSERT_TRUE(duo.Player(GUEST).Hold(SHOOT_BUTTON));
    duo.StepFor(0.2);
    if (!c.lockBeforePress) lock();
    ASSERT_TRUE(duo.Player(GUEST).Release());
    duo.StepFor(0.2);
    EXPECT_EQ(reported, c.reported);
    EXPECT_FALSE(duo.On(GUEST, [&] {
      return duo.Hud(GUEST)._shootButton->shootButtonAnimationManager->buttonsAnimator->GetBool(
          ShootButtonAnimationManager::ACTION_BUTTON_PRESSED);
    }));
    EXPECT_FALSE(duo.Car(GUEST)->_automaticRifleController->IsShooting());
  }
}

TEST(InGameUIControllerTest, ScoreAndCoinsShowTheirDigitsGroupedByThree) {
  struct Case {
    int value;
    const char* shown;
  };
  const Case cases[] = {{1234567, "1 234 567"}, {0, "0"}, {999, "999"}, {1000, "1 000"}};
  HudDuo duo;
  for (const Case& c : cases) {
    duo.On(OWNER, [&] {
      duo.Hud(OWNER).OnScoreChanged(c.value);
      duo.Hud(OWNER).OnCoinPickedUp(c.value);
    });
    EXPECT_EQ(duo.Player(OWNER).TextOf(SCORE_TEXT), c.shown);
    EXPECT_EQ(duo.Player(OWNER).TextOf(COINS_TEXT), c.shown);
  }
  duo.On(OWNER, [&] { duo.Hud(OWNER).ResetScoreAndCoinsDisplay(); });
  EXPECT_EQ(duo.Player(OWNER).TextOf(SCORE_TEXT), "0");
  EXPECT_EQ(duo.Player(OWNER).TextOf(COINS_TEXT), "0");
}

// Each change pops the coin count for its animation time; a change during the pop starts it again.
TEST(InGameUIControllerTest, EveryCoinChangeReplaysThePickUpAnimation) {
  HudDuo duo;
  const auto shown = [&] {
    return duo.On(OWNER, [&] { return duo.Hud(OWNER)._coinsDisplay->_animator->GetBool(Coins::SHOW); });
  };
  const double seconds = duo.On(OWNER, [&] { return duo.Hud(OWNER)._coinsDisplay->_animationSpeed; });
  duo.On(OWNER, [&] { duo.Hud(OWNER).OnCoinPickedUp(1); });
  EXPECT_TRUE(shown());
  duo.StepFor(seconds * 0.6);
  duo.On(OWNER, [&] { duo.Hud(OWNER).OnCoinPickedUp(2); });
  duo.StepFor(seconds * 0.6);
  EXPECT_TRUE(shown()) << "the second change's pop still runs";
  duo.StepFor(seconds * 0.6);
  EXPECT_FALSE(shown());
}

// A device started again in a new process joins the run paused: its HUD shows the run's score and coins at
// once, not the scene's zeros, and the counters are not reset.
TEST(InGameUIControllerTest, ARestartedDeviceShowsTheRunsCurrentScoreAndCoins) {
  HudDuo duo;
  for (int coin = 0; coin < 3; ++coin) duo.On(OWNER, [&] { duo.Car(OWNER)->OnCoinPickedUpEvent.Invoke(); });
  duo.StepFor(1.5);
  duo.harness->RestartDevice(GUEST);
  duo.Start({GUEST});
  duo.WaitFor([&] { return duo.Run(GUEST) && duo.Run(GUEST)->Playing(); }, "the shooter back in the run", 40);
  duo.StepFor(0.5);
  const int score = duo.Shared(OWNER).GetCurrentGameScore();
  ASSERT_GT(score, 0);
  ASSERT_EQ(duo.Slot(OWNER), EndDuo::Pause::Paused) << "nothing moves until both resume";
  EXPECT_EQ(duo.Shared(GUEST).GetCurrentGameCoins(), 3);
  EXPECT_EQ(duo.Player(GUEST).TextOf(SCORE_TEXT), StringExtensionMethods::FormatWithSpaceSeparators(score));
  EXPECT_EQ(duo.Player(GUEST).TextOf(COINS_TEXT), "3");
  EXPECT_EQ(duo.Errors(GUEST, "StartRoutine"), 0);
}

// The own portrait follows the car's damage and full regeneration on both devices; the mate's keeps its
// full-health picture, in the mate's character and the colour opposite the local one.
TEST(InGameUIControllerTest, TheOwnPortraitShowsTheCarsDamageAndTheMatesNeverChanges) {
  HudDuo duo;
  duo.On(OWNER, [&] { duo.Car(OWNER)->GetComponent<CarHealth>()->_regenDuration = 1; });
  const auto portrait = [&](int device, bool mate, const char* state) {
    return duo.On(device, [&] {
      const PlayersManager& players = PlayersManager::Instance();
      const PlayerColor local = players.GetLocalPlayerColor();
      const PlayerColor color = mate ? PlayersManager::GetOppositeColor(local) : local;
      const PlayerCharacter character = mate ? players.GetMateSafeCharacter() : players.GetLocalPlayerSafeCharacter();
      return "Portrait_" + platform::EnumToString(character) + "_" + platform::EnumToString(color) + "_" + state;
    });
  };
  const auto expectShown = [&](const char* selfState) {
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_EQ(duo.Player(device).SpriteOf(std::string(PORTRAITS) + "SelfPortrait"),
                portrait(device, false, selfState));
      EXPECT_EQ(duo.Player(device).SpriteOf(std::string(PORTRAITS) + "MatePortrait"), portrait(device, true, "Full"));
    }
  };
  expectShown("Full");
  duo.On(OWNER, [&] { duo.Car(OWNER)->GetComponent<CarHealth>()->TakeDamage(1); });
  duo.StepFor(0.5);
  expectShown("Damaged");
  duo.StepFor(1.5);
  expectShown("Full");
}

}  // namespace
}  // namespace run::testing
