/*
 * Drives the chest screen through the screens' manager and checks what a player would see after
 * each tap. A chest is scripted as a list of stored qualities plus a quantity, so no random draw
 * decides the outcome. Four taps play the four stored attempts, a fifth starts the opening, and a
 * later one redeems the content. Taps and waits both run frames, so the elapsed time between steps
 * is part of what is tested. Redemption is seen through an error in the log, and the screen then
 * closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/screens/ScreensFixture.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

// With no chest pending, the owner logs the redemption it is asked for: how a tap that redeems shows here.
constexpr const char* REDEEM_LOG = "RewardManager::CreditReward";

// The chest screen on its own, opened with a scripted chest; taps land on its click handler as a
// player's would.
class RewardScreenTest : public ::testing::Test {
 protected:
  static std::string Path(const std::string& element) {
    return std::string(ScreensFixture::CANVAS) + "RewardScreen/Content/" + element;
  }
  // One quality per attempt, in the order the taps will show them. A test can call this again on
  // the same fixture to open a further chest; the three frames let the screen appear before
  // anything is read.
  void Open(std::vector<RewardQuality> results, std::int32_t quantity = 150) {
    RewardData chest;
    chest._rewardResults = std::move(results);
    chest._rewardQuantity = quantity;
    fixture.manager->ShowRewardScreen({chest});
    fixture.Frames(3);
  }
  // A failed ASSERT leaves this helper only, not the calling test, which goes on without the extra
  // frame.
  void Tap() {
    ASSERT_TRUE(fixture.Tap("RewardScreen/Content/ClickHandler"));
    fixture.Frame();
  }
  // An element of the screen, under the screens' canvas.
  platform::Ref<platform::SceneObject> Element(const std::string& element) {
    // FindChild starts at the parent of the manager's object, so the path has no canvas prefix,
    // unlike the one Path builds for the player's lookups.
    return fixture.manager->GetSceneObject().Parent()->FindChild("RewardScreen/Content/" + element);
  }
  std::string Playing() {
    return Element("UpgradeView/Chest")->GetComponent<platform::skeleton::SkeletonAnimation>()->CurrentAnimationName(0);
  }
  std::string Text(const std::string& element) { return fixture.player.TextOf(Path(element)); }
  bool Redeemed() { return fixture.Log().Contains(platform::LogType::Error, REDEEM_LOG); }
  // Runs one frame per 1/60 s, so Wait(1) is about 60 frames; float rounding in the sum may add
  // one.
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) fixture.Frame();
  }

  ScreensFixture fixture;
};

TEST_F(RewardScreenTest, EachTapShowsTheStoredQualityOfItsAttempt) {
  Open({RewardQuality::Common, RewardQuality::Common, RewardQuality::Rare, RewardQuality::Rare});
  EXPECT_TRUE(fixture.Visible("RewardScreen"));
  // Before any tap the first stored quality is already named, while the chest plays its reveal.
  EXPECT_EQ(Playing(), "reveal");
  EXPECT_EQ(Text("UpgradeView/TopText"), "Common");
  EXPECT_EQ(Text("UpgradeView/BottomText"), "Tap to upgrade");
  const std::string background = Path("BackgroundView/BackgroundQualityImage");
  EXPECT_EQ(fixture.player.SpriteOf(background), "Reward_Background_Common");

  struct Step {
    const char* animation;
    const char* top;
    const char* bottom;
    const char* background;
    bool barShown;
  };
  // Animation, top text and background all follow the quality stored for that tap. The fourth row
  // has no attempt left, so its bottom text offers the opening and the bar is hidden.
  const Step steps[] = {{"Common", "Common", "Tap to upgrade", "Reward_Background_Common", true},
                        {"Common", "Common", "Tap to upgrade", "Reward_Background_Common", true},
                        {"Rare", "Rare", "Tap to upgrade", "Reward_Background_Rare", true},
                        {"Rare", "Rare", "Tap to open", "Reward_Background_Rare", false}};
  int tap = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("tap " + std::to_string(++tap));
    Tap();
    EXPECT_EQ(Playing(), step.animation);
    EXPECT_EQ(Text("UpgradeView/TopText"), step.top);
    EXPECT_EQ(Text("UpgradeView/BottomText"), step.bottom);
    EXPECT_EQ(fixture.player.SpriteOf(background), step.background);
    EXPECT_EQ(fixture.player.IsVisible(Path("UpgradeView/AttemptBar")), step.barShown);
    Wait(1);
    EXPECT_EQ(Playing(), "Idle") << "the attempt's animation returns to the idle loop";
  }
  // The fifth tap has no attempt to show and starts the opening; the content stays hidden while
  // that animation runs.
  Tap();
  EXPECT_EQ(Playing(), "Opening");
  EXPECT_FALSE(fixture.player.IsVisible(Path("OpeningView")));
  EXPECT_FALSE(Redeemed());
}

TEST_F(RewardScreenTest, TheCurrentMarkerPulsesAndTheOthersTakeTheirStateLooks) {
  Open({RewardQuality::Common, RewardQuality::Rare, RewardQuality::Rare, RewardQuality::Epic});
  // One tap moves the current marker to index 1, which leaves index 0 as previous and 2 and 3 as
  // next.
  Tap();
  Wait(0.35f);  // the markers have taken their scales; the current one's pulse has begun
  EXPECT_EQ(fixture.Log().Count(platform::LogType::Error), 0);
  const char* expected[] = {"Reward_Attempt_Previous", "Reward_Attempt_Current", "Reward_Attempt_Next",
                            "Reward_Attempt_Next"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(fixture.player.SpriteOf(Path("UpgradeView/AttemptBar/Attempt" + std::to_string(i))), expected[i]) << i;
  auto current = Element("UpgradeView/AttemptBar/Attempt1");
  auto previous = Element("UpgradeView/AttemptBar/Attempt0");
  float widest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    fixture.Frame();
    // Keeps the largest distance from 1.2 over 30 frames, because a single frame could catch the
    // pulse just as it crosses 1.2.
    widest = std::max(widest, std::abs(current->GetTransform().LocalScale().x - 1.2f));
    EXPECT_FLOAT_EQ(previous->GetTransform().LocalScale().x, 0.8f);
  }
  EXPECT_GT(widest, 0.05f) << "the current marker pulses around its state's scale";
  EXPECT_FLOAT_EQ(previous->GetTransform().LocalScale().x, 0.8f);
}

TEST_F(RewardScreenTest, TheOpeningShowsTheContentAndOnlyALaterTapRedeems) {
  Open({RewardQuality::Common, RewardQuality::Common, RewardQuality::Common, RewardQuality::Rare});
  // Four taps use up the attempts and the fifth starts the opening.
  for (int i = 0; i < 5; ++i) Tap();
  ASSERT_EQ(Playing(), "Opening");
  Tap();  // during the opening: the content at once, no redemption
  EXPECT_TRUE(fixture.player.IsVisible(Path("OpeningView")));
  EXPECT_FALSE(fixture.player.IsVisible(Path("UpgradeView")));
  EXPECT_EQ(fixture.player.SpriteOf(Path("OpeningView/RewardMainImage")), "Reward_SoftCurrency");
  // Reads the component's raw string, so the style markup is compared too. The 150 is the default
  // quantity of Open.
  EXPECT_EQ(Element("OpeningView/RewardQuantityText")->GetComponent<platform::ui::Text>()->GetText(),
            "<style=Qyr-Reward-H2>x</style>150");
  EXPECT_FALSE(Redeemed());

  // 0.4 s falls inside the 0.5 s during which a tap is ignored; the further 0.2 s below brings the
  // total to about 0.6 s, past that limit.
  Wait(0.4f);
  Tap();  // shown for 0.5 s or less
  EXPECT_FALSE(Redeemed());
  EXPECT_TRUE(fixture.Visible("RewardScreen"));
  Wait(0.2f);
  Tap();
  EXPECT_TRUE(Redeemed());
  EXPECT_FALSE(fixture.Visible("RewardScreen"));
}

TEST_F(RewardScreenTest, TheOpeningsEndShowsTheContentAndAZeroQuantityNoText) {
  Open({RewardQuality::Common, RewardQuality::Common, RewardQuality::Common, RewardQuality::Common}, 0);
  for (int i = 0; i < 5; ++i) Tap();
  // No tap cuts the opening short here: the content is still hidden after 0.5 s and visible after
  // 1.1 s, so the animation's own end must have shown it.
  Wait(0.5f);
  EXPECT_FALSE(fixture.player.IsVisible(Path("OpeningView")));
  Wait(0.6f);
  EXPECT_TRUE(fixture.player.IsVisible(Path("OpeningView"))) << "the opening animation has ended";
  // A quantity of 0 leaves the text empty, where 150 is written after a styled x.
  EXPECT_EQ(Text("OpeningView/RewardQuantityText"), "");
  Wait(1.5f);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(fixture.player.IsVisible(Path("OpeningView/Satellite" + std::to_string(i)))) << "after the main image";

  // Another chest starts over at its first attempt.
  Open({RewardQuality::Rare, RewardQuality::Rare, RewardQuality::Rare, RewardQuality::Rare});
  // The first chest left the content visible and the attempt bar hidden, so both have to be reset
  // when the same screen opens again.
  EXPECT_FALSE(fixture.player.IsVisible(Path("OpeningView")));
  EXPECT_TRUE(fixture.player.IsVisible(Path("UpgradeView/AttemptBar")));
  EXPECT_EQ(Text("UpgradeView/BottomText"), "Tap to upgrade");
}

}  // namespace
