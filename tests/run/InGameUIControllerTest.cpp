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
#include "run/coaching/HorizontalTextAnimation.h"
#include "run/coaching/TextIncentiveAnimation.h"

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

// The hint's state, or the rest it goes on to.
bool Hinting(const std::string& buttonState) {
  return buttonState == SwitchButton::HintingToSwitchTransition || buttonState == SwitchButton::SwitchHighlightIdle;
}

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

// The shooter's get-ready coaching locks the switch button: neither the hint of an enemy of the other colour,
// nor the idle of a finished switch, nor a pause and its resume lets it be pressed until the ask-switch coaching.
TEST(InGameUIControllerTest, TheShootersButtonStaysLockedFromItsGetReadyToTheAskSwitchCoaching) {
  HudDuo duo;
  int readyDone = 0;
  duo.On(GUEST, [&] {
    duo.Hud(GUEST).InitTutorialAnimations();
    duo.Hud(GUEST).ShowTutoShooterGetReady([&] { ++readyDone; });
  });
  EXPECT_FALSE(duo.Player(GUEST).IsInteractable(SWITCH_BUTTON));
  const std::vector<std::pair<const char*, std::function<void(InGameUIController&)>>> attempts = {
      {"hint", [](InGameUIController& hud) { hud.SetSwitchButtonToHinting(); }},
      {"idle", [](InGameUIController& hud) { hud.SetSwitchButtonToIdle(false); }},
      {"pause and resume",
       [](InGameUIController& hud) {
         hud.LockInteractableUI(true);
         hud.LockInteractableUI(false);
       }},
  };
  for (const auto& attempt : attempts) {
    duo.On(GUEST, [&] { attempt.second(duo.Hud(GUEST)); });
    duo.StepFor(0.5);
    EXPECT_FALSE(duo.Player(GUEST).IsInteractable(SWITCH_BUTTON)) << attempt.first;
  }
  duo.StepFor(3);
  EXPECT_EQ(readyDone, 1) << "the banner has left, once";
  EXPECT_FALSE(duo.Player(GUEST).IsInteractable(SWITCH_BUTTON));

  duo.On(GUEST, [&] { duo.Hud(GUEST).ShowTutoShooterAskSwitchIncentive(); });
  EXPECT_TRUE(duo.Player(GUEST).IsInteractable(SWITCH_BUTTON));
  EXPECT_TRUE(Hinting(duo.ButtonState(GUEST)));
}

// Banners are upper-cased, coaching texts shown as written; each callback runs once, when what it follows
// has left the screen.
TEST(InGameUIControllerTest, EachCoachingShowsItsTextAndCallsBackOnceAtItsEnd) {
  enum class Where { Banner, Text };
  struct Case {
    const char* name;
    std::function<void(InGameUIController&)> incentive;  // shown first, when the step has one
    std::function<void(InGameUIController&, std::function<void()>)> step;
    Where where;
    const char* shown;
  };
  using Hud = InGameUIController;
  using Done = std::function<void()>;
  const Case cases[] = {
      {"driver get ready",
       {},
       [](Hud& hud, Done done) { hud.ShowTutoDriverGetReady(done); },
       Where::Banner,
       "GET READY TO DRIVE"},
      {"shooter get ready",
       {},
       [](Hud& hud, Done done) { hud.ShowTutoShooterGetReady(done); },
       Where::Banner,
       "GET READY TO SHOOT"},
      {"driver tilt", [](Hud& hud) { hud.ShowTutoDriverTiltIncentive(); },
       [](Hud& hud, Done done) { hud.ShowTutoDriverTiltSuccess(done); }, Where::Text, "Tilt screen to drive"},
      {"shooter aim", [](Hud& hud) { hud.ShowTutoShooterAimIncentive(); },
       [](Hud& hud, Done done) { hud.ShowTutoShooterAimSuccess(done); }, Where::Text, "Tilt screen to aim"},
      {"shooter shoot", [](Hud& hud) { hud.ShowTutoShooterShootIncentive(); },
       [](Hud& hud, Done done) { hud.ShowTutoShooterShootSuccess(done); }, Where::Text, "Press to shoot"},
      {"kill robots", [](Hud& hud) { hud.ShowTutoShooterKillRobotsIncentive(); },
       [](Hud& hud, Done done) { hud.ShowTutoShooterKillRobotsSuccess(done); }, Where::Text, "Destroy all robots"},
      {"accept switch", [](Hud& hud) { hud.ShowTutoDriverAcceptSwitchIncentive(); },
       [](Hud& hud, Done done) { hud.ShowTutoSwitchSuccess(done); }, Where::Text, "Accept the Switch"},
      {"ask switch", [](Hud& hud) { hud.ShowTutoShooterAskSwitchIncentive(); },
       [](Hud& hud, Done done) { hud.ShowTutoSwitchSuccess(done); }, Where::Text, "Ask for the Switch"},
      {"end", {}, [](Hud& hud, Done done) { hud.ShowTutoEndReady(done); }, Where::Banner, "YOU ARE READY!"},
  };
  HudDuo duo;
  duo.On(GUEST, [&] { duo.Hud(GUEST).InitTutorialAnimations(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int done = 0;
    std::string shown;
    duo.On(GUEST, [&] {
      InGameUIController& hud = duo.Hud(GUEST);
      if (c.incentive) c.incentive(hud);
      shown = c.where == Where::Banner ? "" : hud._tutoTextIncentiveAnimation->text->PlainText();
      c.step(hud, [&] { ++done; });
      if (c.where == Where::Banner) shown = hud._tutoHorizontalTextAnimation->text->PlainText();
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(done, 0) << "not before the end";
    duo.StepFor(5);
    EXPECT_EQ(done, 1);
  }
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
