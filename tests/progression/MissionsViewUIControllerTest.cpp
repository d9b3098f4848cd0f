/*
 * Builds the lobby's missions tab over a started MissionManager and checks what the banners, the
 * reward card and the header display. The stored progression is loaded into the manager first and
 * the tab is built hidden; showing it makes the view draw from the manager and follow its updates
 * until it is hidden again. Some tests take that whole path, while others call the setters of a
 * banner or the card directly. Texts are mostly compared without markup, after description keys
 * such as mission_earncoin have become words.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/json/Json.h"
#include "platform/ui/RectTransform.h"
#include "progression/MissionManager.h"
#include "scenes/MissionTabObjects.h"

namespace {

using platform::LogType;

// Level 1: 150 coins, 20 robots, a boss. Level 2, the last: two missions only.
constexpr const char* LEVELS = R"({
  "levels": [
    {"levelNumber": 1, "uniqueMissionIds": ["coins", "robots", "boss"]},
    {"levelNumber": 2, "uniqueMissionIds": ["robots", "boss"]}],
  "missions": [
    {"uniqueMissionId": "coins",
     "objective": {"description": "mission_earncoin", "requiredAmount": 150, "objectiveType": "EarnCoin"}},
    {"uniqueMissionId": "robots",
     "objective": {"description": "mission_killrobot", "requiredAmount": 20, "objectiveType": "KillRobot"}},
    {"uniqueMissionId": "boss",
     "objective": {"description": "mission_killboss", "requiredAmount": 1, "objectiveType": "KillBoss"}}]})";

// Reads return what is stored and writes succeed, so the manager's failure paths play no part in
// the panel tests.
class StoredProgression : public IMissionDataProvider {
 public:
  std::optional<PlayerProgression> stored;

  platform::Task<std::optional<LevelsConfiguration>> GetLevelsConfigurationAsync() override {
    co_return platform::FromJsonText<LevelsConfiguration>(LEVELS);
  }
  platform::Task<std::optional<PlayerProgression>> GetPlayerLevelProgressionAsync() override { co_return stored; }
  platform::Task<bool> SetPlayerLevelProgressionAsync(PlayerProgression progression) override {
    stored = std::move(progression);
    co_return true;
  }
};

// The lobby's missions tab over a manager that read the stored progression; the tab is shown by Open.
struct Panel {
  // Declared first so that the device is there before the manager and the scene objects, and is
  // destroyed after them.
  platform::testing::DeviceFixture f;
  std::shared_ptr<StoredProgression> store = std::make_shared<StoredProgression>();
  MissionManager& missions = MissionManager::Instance();
  platform::Ref<platform::SceneObject> tab;
  platform::Ref<MissionsViewUIController> view;

  // The store must be filled before Initialize, which reads it, and the manager must be started
  // before the tab is opened. Without an argument the player is new and starts on level 1 with its
  // missions at zero.
  explicit Panel(std::optional<PlayerProgression> stored = std::nullopt) {
    store->stored = std::move(stored);
    auto started = missions.Initialize(store);
    f.Frame();
    // A fatal ASSERT cannot be used here because it returns from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(started.IsCompleted());
    tab = platform::SceneObject::Create("MissionTab");
    tab->AddComponent<platform::ui::RectTransform>();
    // Inactive while it is built, so a test can inspect or change the elements before Open shows
    // them.
    tab->SetActive(false);
    view = BuildMissionTab(tab);
  }
  void Open() { tab->SetActive(true); }

  MissionBannerHandler& Banner(std::size_t i) { return *view->_missionBannerHandlers.at(i); }
  RewardCardHandler& Card() { return *view->_rewardCard; }
  // Drops the markup: "LEVEL <color=#FFFFFFFF>1</color>" comes back as "LEVEL 1". Tests that care
  // about colour or style read GetText instead.
  std::string Plain(const platform::Ref<platform::ui::Text>& text) { return text->PlainText(); }
  bool Logged(LogType type, const std::string& text) { return f.device.GetLog().Contains(type, text); }
};

// A true flag gives the mission its full amount from the tables, a false one an amount below it.
// LevelOne(true, false, true) holds coins 150, robots 7 and boss 1. Open missions must stay below
// their amount, since the manager completes stored progress that reaches it.
PlayerProgression LevelOne(bool coins, bool robots, bool boss) {
  return {1, {{"coins", coins, coins ? 150 : 40}, {"robots", robots, robots ? 20 : 7}, {"boss", boss, boss ? 1 : 0}}};
}

// The fill is progress divided by the required amount, held between 0 and 1: 3/10 gives 0.3, 12/10
// gives 1 and -2/10 gives 0. A required amount of 0 counts as full, so nothing is divided by zero.
// The text keeps the numbers as they were passed.
TEST(MissionsViewUIControllerTest, ABannerShowsItsProgressFillAndLook) {
  struct Row {
    const char* what;
    int progress, required;
    bool completed;
    float fill;
    const char* text;
  };
  const Row rows[] = {
      {"nothing required is a full bar", 0, 0, false, 1, "Collect coins 0/0"},
      {"part way", 3, 10, false, 0.3f, "Collect coins 3/10"},
      {"beyond the amount is a full bar with the stored numbers", 12, 10, false, 1, "Collect coins 12/10"},
      {"negative progress is an empty bar", -2, 10, false, 0, "Collect coins -2/10"},
      {"completed", 10, 10, true, 1, "Collect coins 10/10"},
  };
  // The tab stays closed, so nothing but the direct calls below draws the banner. The one banner
  // is reused, and each row has to replace what the row before it left.
  Panel p;
  auto& banner = p.Banner(0);
  const auto& config = p.view->_missionBannerConfig;
  for (const auto& row : rows) {
    // The required amount comes from the row and not from the JSON tables, which lets one banner
    // be tried with amounts that no configured mission has.
    MissionDefinition definition{"coins", {"mission_earncoin", row.required, MissionObjectiveType::EarnCoin}};
    banner.UpdateBannerFromPlayerProgression({"coins", row.completed, row.progress}, definition, config);
    // 0.3 has no exact float form, so the comparison allows a few units in the last place.
    EXPECT_FLOAT_EQ(banner._progressBarFillImage->FillAmount(), row.fill) << row.what;
    EXPECT_EQ(p.Plain(banner._objectiveText), row.text) << row.what;
    EXPECT_EQ(banner._checkmarkPanel->ActiveSelf(), row.completed) << row.what;
    // Colours and sprites follow the completed flag, not the numbers: 12/10 with the flag unset
    // keeps the in-progress look in spite of its full bar.
    EXPECT_EQ(banner._objectiveText->color, row.completed ? config.CompletedTextColor : config.InProgressTextColor)
        << row.what;
    EXPECT_EQ(banner._bannerBackgroundImage->GetSprite(),
              row.completed ? config.CompletedBannerSprite : config.InProgressBannerSprite)
        << row.what;
    EXPECT_EQ(banner._typeBackgroundImage->GetSprite(),
              row.completed ? config.CompletedTypeBackgroundSprite : config.InProgressTypeBackgroundSprite)
        << row.what;
    // The type icon depends on the objective type alone and is the same for open and completed
    // missions.
    EXPECT_EQ(banner._typeImage->GetSprite(), config.GetSpriteForType(MissionObjectiveType::EarnCoin)) << row.what;
  }
}

// The card counts the completed missions; only a complete level gets the claimable look.
TEST(MissionsViewUIControllerTest, TheCardFollowsTheCompletedMissions) {
  struct Row {
    const char* what;
    PlayerProgression stored;
    bool interactable;
    const char* bottom;
  };
  const Row rows[] = {
      {"none done", LevelOne(false, false, false), false, "0/3 done"},
      {"two of three", LevelOne(true, false, true), false, "2/3 done"},
      {"all three", LevelOne(true, true, true), true, "CLAIM"},
  };
  for (const auto& row : rows) {
    // A new panel per row, because the stored progression is read when the manager starts.
    Panel p(row.stored);
    p.Open();
    // In these rows a level is complete exactly when its card can be pressed, so one flag serves
    // for both.
    const bool complete = row.interactable;
    const auto& look = complete ? p.view->_completedCardConfig : p.view->_inProgressCardConfig;
    auto& card = p.Card();
    EXPECT_EQ(card._rewardCardButton->Interactable(), row.interactable) << row.what;
    EXPECT_EQ(p.Plain(card._rewardProgressionText), row.bottom) << row.what;
    // The style tag has to open the text when the level is complete and must not do so otherwise;
    // PlainText above would hide that difference.
    EXPECT_EQ(card._rewardProgressionText->GetText().find("<style=Qyr-Submit-Button>") == 0, complete) << row.what;
    EXPECT_EQ(card._rewardCardFrame->GetSprite(), look.CardSettings.CardFrame) << row.what;
    EXPECT_EQ(card._rewardCardContentEffect->GetSceneObject().ActiveSelf(), complete) << row.what;
    EXPECT_FALSE(card._comingSoonText->GetSceneObject().ActiveSelf()) << row.what;
    EXPECT_EQ(p.Plain(p.view->_missionHeaderText), "LEVEL 1") << row.what;
    EXPECT_EQ(p.view->_missionHeaderText->GetText(), "LEVEL <color=#FFFFFFFF>1</color>") << row.what;
    // Banner 1 shows robots, the second mission of level 1, so the order of the banners follows
    // the order of the missions.
    EXPECT_EQ(p.Plain(p.Banner(1)._objectiveText),
              row.stored.MissionProgressions[1].MissionCompleted ? "Destroy robots 20/20" : "Destroy robots 7/20")
        << row.what;

    int claims = 0;
    p.view->OnRewardClicked.Subscribe([&] { ++claims; });
    // Pressing a button that is not interactable must raise no event, so the first two rows end
    // with no claims.
    card._rewardCardButton->Press();
    EXPECT_EQ(claims, row.interactable ? 1 : 0) << row.what;
  }
}

TEST(MissionsViewUIControllerTest, PastTheLastLevelThePanelSaysMoreIsComing) {
  // The tables stop at level 2, so level 3 with no missions is what a player has after claiming
  // the last level.
  Panel p(PlayerProgression{3, {}});
  p.Open();
  // Fatal, because the rest of the test means nothing unless the manager reports the maximum.
  ASSERT_TRUE(p.missions.PlayerIsMaxProgression());
  EXPECT_EQ(p.view->_missionHeaderText->GetText(), "LEVEL <color=#211247FF>MAX</color>");
  // The banner hides its child container, and that is the object to look at here.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(p.Banner(i)._childContainer->ActiveSelf()) << i;
  EXPECT_TRUE(p.view->_missionComingSoonText->GetSceneObject().ActiveSelf());
  EXPECT_EQ(p.Plain(p.view->_missionComingSoonText), "New missions coming soon!");

  auto& card = p.Card();
  EXPECT_FALSE(card._rewardCardButton->Interactable());
  EXPECT_TRUE(card._comingSoonText->GetSceneObject().ActiveSelf());
  EXPECT_EQ(p.Plain(card._comingSoonText), "New missions coming soon!");
  EXPECT_FALSE(card._rewardTopText->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(card._rewardProgressionText->GetSceneObject().ActiveSelf());
  // Texts on the card are switched off as objects, while these images stay active with an alpha of
  // 0. The loop holds pointers to the card's references, hence the double access.
  for (const auto* image : {&card._rewardImage, &card._cardStamp, &card._rewardCardShadow}) {
    EXPECT_EQ((*image)->Alpha(), 0);
    EXPECT_TRUE((*image)->GetSprite()) << "made transparent, not emptied";
  }
}

// A level whose missions don't fill the banners leaves the banners as they were but still draws the card.
TEST(MissionsViewUIControllerTest, AMissionCountThatDoesNotMatchTheBannersLeavesThemAndDrawsTheCard) {
  // Level 2 has two missions and the panel three banners. Both missions are complete, so the card
  // can be claimed even though the banners are skipped.
  Panel p(PlayerProgression{2, {{"robots", true, 20}, {"boss", true, 1}}});
  p.Open();
  EXPECT_TRUE(p.Logged(LogType::Error,
                       "MissionsViewUIController::ApplyMissions : Missions count mismatch. Expected 3 but got 2. "
                       "Mission banners will not be updated."));
  // The first banner has not been filled since the tab was built, so its text is still empty; a
  // partial update would have put the robots mission here.
  EXPECT_EQ(p.Plain(p.Banner(0)._objectiveText), "");
  EXPECT_EQ(p.Plain(p.view->_missionHeaderText), "LEVEL 2");
  EXPECT_TRUE(p.Card()._rewardCardButton->Interactable());
}

// Shown, the panel follows every saved change; hidden, it listens to nothing.
TEST(MissionsViewUIControllerTest, TheOpenPanelRedrawsOnEachUpdateAndTheClosedOneDoesNot) {
  Panel p;
  p.Open();
  EXPECT_EQ(p.Plain(p.Banner(0)._objectiveText), "Collect coins 0/150");

  // Only the coin total is set, as the other missions do not matter here. The assertion returns
  // from the lambda alone, so the test goes on after a failure.
  auto endRun = [&](int coins) {
    p.missions.SetActiveObjectiveCoin(coins);
    auto update = p.missions.UpdatePlayerMissionProgress();
    p.f.Frame();
    ASSERT_TRUE(update.IsCompleted());
  };
  endRun(60);
  EXPECT_EQ(p.Plain(p.Banner(0)._objectiveText), "Collect coins 60/150");

  int backs = 0;
  p.view->OnBackToLobbyButtonClicked.Subscribe([&] { ++backs; });
  p.view->_backToLobbyButton->Press();
  EXPECT_EQ(backs, 1);

  // Hiding the tab ends its subscription. The 30 coins still reach the manager, while the banner
  // keeps the text of its last drawing.
  p.tab->SetActive(false);
  endRun(30);
  EXPECT_EQ(p.Plain(p.Banner(0)._objectiveText), "Collect coins 60/150");
  p.Open();
  // 60 + 30 = 90, read from the manager on opening; no further update is needed to catch up.
  EXPECT_EQ(p.Plain(p.Banner(0)._objectiveText), "Collect coins 90/150");
}

// Each refused value is logged and leaves its element as it was.
TEST(MissionsViewUIControllerTest, SettersRefuseWhatTheyCannotShow) {
  Panel p;
  p.Open();
  auto& banner = p.Banner(0);
  auto& card = p.Card();
  // The refused frame call below passes an alpha of 1. Starting from 0.4 shows whether the alpha
  // was applied before the null sprite was refused.
  card._rewardCardFrame->SetAlpha(0.4f);
  // Switching the effect off accepts a null sprite. The row that switches it on with null must
  // then leave it off.
  card.SetRewardCardContentEffect(false, nullptr, 1);
  // A row holds the refused call, the error it must log and a check that the element kept its
  // state.
  struct Row {
    std::function<void()> call;
    const char* error;
    std::function<bool()> unchanged;
  };
  // These copies are taken before the first row runs, and the checks compare against them. The
  // wording is a copied string, so it does not follow later changes of the text.
  const auto typeIcon = banner._typeImage->GetSprite();
  const auto typeBackground = banner._typeBackgroundImage->GetSprite();
  const auto background = banner._bannerBackgroundImage->GetSprite();
  const std::string wording = banner._objectiveText->GetText();
  const auto mask = card._rewardCardMask->GetSprite();
  const auto frame = card._rewardCardFrame->GetSprite();
  const auto effect = card._rewardCardContentEffect->GetSprite();
  const Row rows[] = {
      {[&] { banner.SetMissionTypeImage(nullptr); },
       "MissionBannerHandler::SetMissionTypeImage : Attempted to set mission type image to null",
       [&] { return banner._typeImage->GetSprite() == typeIcon; }},
      {[&] { banner.SetMissionTypeBackground(nullptr); },
       "MissionBannerHandler::SetMissionTypeBackground : Attempted to set mission type background to null",
       [&] { return banner._typeBackgroundImage->GetSprite() == typeBackground; }},
      {[&] { banner.SetBannerBackgroundImage(nullptr); },
       "MissionBannerHandler::SetBannerBackgroundImage : Attempted to set banner background image to null",
       [&] { return banner._bannerBackgroundImage->GetSprite() == background; }},
      {[&] { banner.SetObjectiveText(""); },
       "MissionBannerHandler::SetObjectiveText : Attempted to set objective text to null or empty",
       [&] { return banner._objectiveText->GetText() == wording; }},
      {[&] { card.SetRewardCardMask(nullptr); },
       "RewardPanelHandler::SetRewardCardMask : Attempted to set reward card mask to null",
       [&] { return card._rewardCardMask->GetSprite() == mask; }},
      {[&] { card.SetRewardCardFrame(nullptr, 1); },
       "RewardPanelHandler::SetRewardCardFrame : Attempted to set reward card frame to null",
       [&] { return card._rewardCardFrame->GetSprite() == frame && card._rewardCardFrame->Alpha() == 0.4f; }},
      {[&] { card.SetRewardCardContentEffect(true, nullptr, 1); },
       "RewardPanelHandler::SetRewardCardContentEffect : Attempted to set reward card content effect to null",
       [&] {
         // Both the sprite and the active state are checked, since a setter that activated the
         // object before looking at the sprite would pass on the sprite alone.
         return card._rewardCardContentEffect->GetSprite() == effect &&
                !card._rewardCardContentEffect->GetSceneObject().ActiveSelf();
       }},
  };
  for (const auto& row : rows) {
    row.call();
    EXPECT_TRUE(p.Logged(LogType::Error, row.error)) << row.error;
    EXPECT_TRUE(row.unchanged()) << row.error;
  }
}

// Text made of spaces counts as blank: it is stored as an empty string and its object is hidden.
// forceVisible shows the object even with nothing to say, and the alpha is applied in all three
// rows.
TEST(MissionsViewUIControllerTest, CardTextsHideWhenBlankAndTheStampTakesTheFrameColour) {
  Panel p;
  auto& card = p.Card();
  struct Row {
    const char* text;
    bool forceVisible;
    bool shown;
    const char* kept;
  };
  const Row rows[] = {
      {"Ready", false, true, "Ready"},
      {"  ", false, false, ""},
      {"", true, true, ""},
  };
  for (const auto& row : rows) {
    RewardCardHandler::SetText(card._rewardTopText, row.text, 0.5f, row.forceVisible);
    EXPECT_EQ(card._rewardTopText->GetSceneObject().ActiveSelf(), row.shown) << '"' << row.text << '"';
    EXPECT_EQ(card._rewardTopText->GetText(), row.kept) << '"' << row.text << '"';
    // 0.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(card._rewardTopText->Alpha(), 0.5f);
  }
  // An empty reference is answered with a warning and is not dereferenced.
  RewardCardHandler::SetText({}, "Ready", 1);
  EXPECT_TRUE(p.Logged(LogType::Warning, "RewardCardHandler::SetText"));

  card._rewardCardFrame->color = platform::Color{0.2f, 0.4f, 0.6f, 1};
  // The stamp takes red, green and blue from the frame and its alpha from the argument, so the
  // frame's alpha of 1 gives way to 0.3. A null sprite does not stop the colouring.
  card.SetCardStamp(nullptr, 0.3f);
  // The parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(card._cardStamp->color, (platform::Color{0.2f, 0.4f, 0.6f, 0.3f}));
}

}  // namespace
