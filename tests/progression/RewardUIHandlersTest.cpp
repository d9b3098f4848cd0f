/*
 * Exercises the reward screen's handlers one by one on bare scene objects built in code, without
 * the full screen. Each handler is added to an inactive object, given its fields and then
 * activated, so its start-up code sees the state the test chose. Incomplete set-ups are recognised
 * by the error they log. Animations are checked by stepping frames of a fixed length and reading
 * alpha, scale and rotation at a known time.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/RectTransform.h"
#include "progression/RewardUIBackgroundHandler.h"
#include "progression/RewardUIOpeningHandler.h"
#include "progression/RewardViewUIController.h"

namespace {

using platform::Ref;
using platform::SceneObject;
namespace ui = platform::ui;

Ref<ui::Image> MakeImage(const char* name, const Ref<SceneObject>& parent) {
  auto object = SceneObject::Create(name, parent);
  object->AddComponent<ui::RectTransform>();
  return object->AddComponent<ui::Image>();
}

class RewardUIHandlersTest : public ::testing::Test {
 protected:
  // Looks at errors only; the same text logged as a warning would not count.
  bool Logged(const char* text) { return fixture.device.GetLog().Contains(platform::LogType::Error, text); }

  platform::testing::DeviceFixture fixture;
  Ref<SceneObject> root = SceneObject::Create("Root");
};

TEST_F(RewardUIHandlersTest, TheBackgroundWithoutItsImageLogsAndAQualityWithoutSpriteKeepsTheImage) {
  auto object = SceneObject::Create("Background", root);
  object->SetActive(false);
  auto background = object->AddComponent<RewardUIBackgroundHandler>();
  // This is the image that shows the quality. The glow's own image is left unset, which is what
  // the expected error reports.
  background->_backgroundQualityImage = MakeImage("Quality", root);
  auto rare = platform::render::SpriteLibrary::Current().Register("Rare");
  background->_rewardQualitySprites[RewardQuality::Rare] = rare;
  object->SetActive(true);
  fixture.Frame();
  EXPECT_TRUE(Logged("RewardScreen::AnimateBackgroundEffect: BackgroundImage is null"));

  background->UpdateQuality(RewardQuality::Rare);
  // Epic has no entry in the sprite map, so the call must leave Rare's sprite in place and not
  // clear the image.
  background->UpdateQuality(RewardQuality::Epic);
  EXPECT_EQ(background->_backgroundQualityImage->GetSprite(), rare);
}

TEST_F(RewardUIHandlersTest, TheBackgroundEffectFadesInOnceAndKeepsTurningAndBreathing) {
  auto image = MakeImage("Glow", root);
  RewardUIBackgroundHandler::BackgroundEffectSettings settings;
  settings.BackgroundImage = image;
  // The start values, alpha 0 and scale 1.5, are applied by the call itself, so they are checked
  // before any frame runs.
  RewardUIBackgroundHandler::StartBackgroundEffect(settings, *image);
  EXPECT_FLOAT_EQ(image->Alpha(), 0);
  EXPECT_FLOAT_EQ(image->GetTransform().LocalScale().x, 1.5f);
  // 75 frames of 0.02 s make 1.5 s. The fade is over and stays at 1, while the scale is at 1.75 on
  // its way back to 1.5 and the rotation is at 180 degrees. The last two keep moving, so they are
  // compared with a tolerance.
  for (int i = 0; i < 75; ++i) fixture.Frame(0.02);  // 1.5 s: half-way back down, half a turn into the second
  EXPECT_FLOAT_EQ(image->Alpha(), 1);
  EXPECT_NEAR(image->GetTransform().LocalScale().x, 1.75f, 0.01f);
  EXPECT_NEAR(image->GetTransform().LocalEulerAngles().z, 180, 1);
}

TEST_F(RewardUIHandlersTest, TheOpeningLogsSatellitesWithoutTheirDelays) {
  auto object = SceneObject::Create("Opening", root);
  object->SetActive(false);
  auto opening = object->AddComponent<RewardUIOpeningHandler>();
  // Three satellites against the handler's four delays, which the test leaves as they come; the
  // mismatch is logged on activation.
  for (const char* name : {"S0", "S1", "S2"}) opening->_rewardSatelliteImages.push_back(MakeImage(name, object));
  object->SetActive(true);
  EXPECT_TRUE(
      Logged("RewardUIOpeningHandler: Reward Satellites count 3 does not match with sattellite delays count 4"));
}

TEST_F(RewardUIHandlersTest, TheStandAloneRevealShowsALevelRewardAndReportsATapWhileEnabled) {
  auto object = SceneObject::Create("RewardView", root);
  object->SetActive(false);
  auto view = object->AddComponent<RewardViewUIController>();
  // Placed on the view's own object and not assigned to any field, so the view has to find it by
  // itself.
  auto glow = object->AddComponent<ui::Image>();
  view->_reward.RewardImage = MakeImage("RewardImage", object);
  auto text = SceneObject::Create("Quantity", object);
  text->AddComponent<ui::RectTransform>();
  view->_reward.RewardQuantityText = text->AddComponent<ui::Text>();
  auto buttonObject = SceneObject::Create("Close", object);
  buttonObject->AddComponent<ui::RectTransform>();
  buttonObject->AddComponent<ui::Image>();
  view->_closeScreenButton = buttonObject->AddComponent<ui::Button>();
  auto coins = platform::render::SpriteLibrary::Current().Register("Coins");
  view->_rewardTypeSpriteSprites[CurrencyType::SoftCurrency] = coins;
  int reported = 0;
  view->OnRewardAnimationFinishedOrClicked.Subscribe([&reported] { ++reported; });

  object->SetActive(true);
  EXPECT_EQ(view->_backgroundEffect.BackgroundImage, glow) << "the object's own image glows";
  view->SetReward({CurrencyType::SoftCurrency, 40});
  EXPECT_EQ(view->_reward.RewardImage->GetSprite(), coins);
  EXPECT_EQ(view->_reward.RewardQuantityText->GetText(), "x40");
  // 30 frames of 0.1 s give 3 s, enough for the image and then the text to reach full scale.
  for (int i = 0; i < 30; ++i) fixture.Frame(0.1);
  EXPECT_FLOAT_EQ(view->_reward.RewardImage->GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(view->_reward.RewardQuantityText->GetTransform().LocalScale().x, 1) << "after the image";

  // The click event is invoked directly, once while the view is active and once after it is
  // switched off. A count of 1 shows that the view reports the first and not the second.
  view->_closeScreenButton->onClick.Invoke();
  object->SetActive(false);
  view->_closeScreenButton->onClick.Invoke();
  EXPECT_EQ(reported, 1);
}

}  // namespace
