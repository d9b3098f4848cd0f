/*
 * Checks the transition curtain and the two player heads it displays. The curtain tests show and
 * hide it through the manager and follow its game events, touch blocking, sound, caption and
 * background. The heads are checked twice: once filled from the players registry when the curtain
 * is shown, and then directly through SetImages with a table of roles, colours and characters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "ScreensFixture.h"
#include "app/audio/AudioManager.h"
#include "online/PlayersManager.h"
#include "platform/engine/Time.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "scenes/AppServices.h"

namespace {

struct TransitionScreenTest : ::testing::Test, ScreensFixture {
  TransitionScreen& Transition() { return *manager->_transitionScreen; }
  // Reads the count from the current registry by event name, so a test can tell one raise from
  // several.
  int Raised(const char* name) {
    return platform::gameevents::GameEventRegistry::Current().GetEvent(name).RaiseCount();
  }
};

TEST_F(TransitionScreenTest, CurtainRaisesItsEventsOnUnscaledTime) {
  // The curtain must move while game time stands still.
  device.GetTime().SetTimeScale(0);
  manager->ShowTransitionScreen({true, "Création de la partie"});
  Frames(60);
  EXPECT_EQ(Raised("transitionScreenIntroFull"), 1);
  // The finish event belongs to the way out: a curtain that is fully closed has not raised it yet.
  EXPECT_EQ(Raised("transitionScreenFinished"), 0);

  manager->HideTransitionScreen();
  Frames(60);
  EXPECT_EQ(Raised("transitionScreenFinished"), 1);
  EXPECT_FALSE(Transition().IsShown());
}

TEST_F(TransitionScreenTest, CaptionAndCarObjectsFollowTheParameters) {
  manager->ShowTransitionScreen({true, "Création de la partie"});
  Frame();
  EXPECT_TRUE(player.IsVisible(std::string(CANVAS) + "TransitionScreen/Content/Heads"));
  EXPECT_EQ(player.TextOf(std::string(CANVAS) + "TransitionScreen/Content/Caption"), "Création de la partie");

  manager->HideTransitionScreen();
  manager->ShowTransitionScreen({false, ""});
  // An empty caption switches the text object off rather than drawing a blank one.
  EXPECT_FALSE(Transition().text->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(player.IsVisible(std::string(CANVAS) + "TransitionScreen/Content/Heads"));
}

TEST_F(TransitionScreenTest, InitWhileShownKeepsTheCurtainAsItIs) {
  manager->ShowTransitionScreen({true, "first"});
  // Both calls reach a curtain that is already up and must change nothing: neither the caption nor
  // the heads follow the second set of parameters.
  Transition().Init({false, "second"});
  Transition().Show();

  EXPECT_EQ(Transition().text->GetText(), "first");
  EXPECT_TRUE(Transition().headsDisplay->GetSceneObject().ActiveSelf());
}

TEST_F(TransitionScreenTest, ShowBlocksTouchesAndHideLetsThemThrough) {
  auto group = Transition().GetComponent<platform::ui::CanvasGroup>();
  manager->ShowTransitionScreen({false, ""});
  // Touches are blocked and released within the calls themselves; no frame runs before either
  // check.
  EXPECT_TRUE(group->blocksRaycasts);
  manager->HideTransitionScreen();
  EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(TransitionScreenTest, ShowPlaysTheStartSoundOnce) {
  BuildAudioServices(platform::SceneObject::Create("Audio"), LoadSoundEventsConfig());
  AudioManager::Initialize();
  Frames(120);

  manager->ShowTransitionScreen({false, ""});
  // A repeated Show on a curtain that is already up must not play the sound again.
  Transition().Show();

  EXPECT_THAT(player.SoundsPlayed(), ::testing::ElementsAre("event:/UI/GameStarts"));
}

TEST_F(TransitionScreenTest, HeadsComeFromThePlayersRegistry) {
  auto& players = PlayersManager::Instance();
  // The local player shoots, in pink, so the driver's head belongs to the mate and takes the
  // opposite colour, blue.
  players.SetLocalPlayerRole(PlayerRole::Shooting, "test");
  players.SetLocalPlayerColor(PlayerColor::Pink);
  players.SetLocalPlayerCharacter(PlayerCharacter::Bob);

  manager->ShowTransitionScreen({true, ""});

  PlayersHeadsDisplay& heads = *Transition().headsDisplay;
  EXPECT_EQ(heads.shooterHead->SpriteName(), "Head_Bob_Pink");
  // No mate yet: its character is undefined, which draws as Bob.
  EXPECT_EQ(heads.driverHead->SpriteName(), "Head_Bob_Blue");
  // The local player's group is drawn at 2.0 and the mate's at 1.1, whichever role each has.
  EXPECT_FLOAT_EQ(heads.shooterGroup->GetTransform().LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(heads.driverGroup->GetTransform().LocalScale().x, 1.1f);
}

// The curtain's background takes the local colour each time it is shown.
TEST_F(TransitionScreenTest, TheBackgroundIsInTheLocalColour) {
  auto& players = PlayersManager::Instance();
  const auto background = Transition()._content->GetComponent<platform::ui::Image>();
  for (const auto& [color, sprite] : {std::pair{PlayerColor::Pink, "Transition_Background_Pink"},
                                      std::pair{PlayerColor::Blue, "Transition_Background_Blue"}}) {
    players.SetLocalPlayerColor(color);
    manager->ShowTransitionScreen({false, ""});
    Frame();
    EXPECT_EQ(background->SpriteName(), sprite);
    manager->HideTransitionScreen();
    // Gives the curtain time to leave completely, so the next colour is checked on a fresh
    // showing.
    Frames(60);
  }
}

// Only the shooter's colour is given, since the driver always gets the other one. localDrives
// decides which character goes to which seat: with true, local is the driver and mate the shooter.
struct HeadsCase {
  PlayerColor shooterColor;
  bool localDrives;
  PlayerCharacter local;
  PlayerCharacter mate;
  const char* driverHead;
  const char* driverBubble;
  const char* shooterHead;
  const char* shooterBubble;
};

class PlayersHeadsDisplayTest : public ::testing::TestWithParam<HeadsCase> {};

TEST_P(PlayersHeadsDisplayTest, PicksEachHeadByColourAndCharacter) {
  ScreensFixture f;
  const HeadsCase& c = GetParam();
  PlayersHeadsDisplay& heads = *f.manager->_transitionScreen->headsDisplay;

  heads.SetImages(c.shooterColor, c.localDrives, c.local, c.mate);

  EXPECT_EQ(heads.driverHead->SpriteName(), c.driverHead);
  EXPECT_EQ(heads.driverBubble->SpriteName(), c.driverBubble);
  EXPECT_EQ(heads.shooterHead->SpriteName(), c.shooterHead);
  EXPECT_EQ(heads.shooterBubble->SpriteName(), c.shooterBubble);
  // Picks the group by who is local, so the same two checks serve both seatings.
  float localScale = (c.localDrives ? heads.driverGroup : heads.shooterGroup)->GetTransform().LocalScale().x;
  float otherScale = (c.localDrives ? heads.shooterGroup : heads.driverGroup)->GetTransform().LocalScale().x;
  EXPECT_FLOAT_EQ(localScale, 2.0f);
  EXPECT_FLOAT_EQ(otherScale, 1.1f);
  float driverHeadScale = heads.driverHead->GetTransform().LocalScale().x;
  // Alice's head has a scale of its own. An undefined character is drawn as Bob and so keeps 1.0.
  bool driverIsAlice = (c.localDrives ? c.local : c.mate) == PlayerCharacter::Alice;
  EXPECT_FLOAT_EQ(driverHeadScale, driverIsAlice ? heads.aliceScale : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, PlayersHeadsDisplayTest,
    ::testing::Values(HeadsCase{PlayerColor::Pink, true, PlayerCharacter::Alice, PlayerCharacter::Bob,
                                "Head_Alice_Blue", "Bubble_Blue", "Head_Bob_Pink", "Bubble_Pink"},
                      HeadsCase{PlayerColor::Blue, false, PlayerCharacter::Alice, PlayerCharacter::Bob, "Head_Bob_Pink",
                                "Bubble_Pink", "Head_Alice_Blue", "Bubble_Blue"},
                      // An undefined shooter colour counts as not blue; the driver takes its opposite, blue.
                      HeadsCase{PlayerColor::Undefined, false, PlayerCharacter::Undefined, PlayerCharacter::Alice,
                                "Head_Alice_Blue", "Bubble_Blue", "Head_Bob_Pink", "Bubble_Pink"}));

}  // namespace
