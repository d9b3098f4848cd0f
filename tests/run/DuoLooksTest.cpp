/*
 * Checks how HUD and pause menu elements choose their look from the local player's colour and
 * character. The players manager is filled in before the inactive root is activated, because the
 * components read it as they wake or start. Sprites are bare names, so comparing the name an image
 * shows is enough to tell which one was picked. The second test covers the duo portraits,
 * including a mate whose character is not known.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/PlayersManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "run/AdaptiveDuoUI_swapImage.h"
#include "run/AnimationSpriteManager.h"
#include "run/BackgroundColorPauseMenu.h"
#include "run/HudGameObject.h"
#include "run/HudSprite.h"
#include "run/ScalePlayersIcons.h"

namespace {

using platform::SceneObject;
using platform::render::SpritePtr;
using platform::ui::Image;

SpritePtr Named(const std::string& name) {
  return std::make_shared<const platform::render::Sprite>(platform::render::Sprite{name});
}

std::string Shown(const platform::Ref<Image>& image) {
  return image->SpriteName();
}

platform::Ref<Image> ImageOn(const std::string& name, const platform::Ref<SceneObject>& parent) {
  return SceneObject::Create(name, parent)->AddComponent<Image>();
}

// One local player and the look expected of each element: the shown object and HUD sprite, the
// icon scale, the background's red and the swapped portrait.
struct LooksRow {
  PlayerColor color;
  PlayerCharacter character;
  bool aliceShown;
  bool bobShown;
  const char* hudSprite;
  float scale;
  float backgroundRed;
  const char* swapped;
};

TEST(DuoLooksTest, EachElementTakesItsLookFromTheLocalColourOrCharacterOnce) {
  // The third row separates the two inputs. A pink Alice gets Bob's object and sprite, as these
  // follow the colour, but the girl's scale of 0.8, which follows the character. The portrait
  // needs both and shows "girlPink".
  const LooksRow rows[] = {
      {PlayerColor::Blue, PlayerCharacter::Alice, true, false, "alice", 0.8f, 0, "girlBlue"},
      {PlayerColor::Pink, PlayerCharacter::Bob, false, true, "bob", 1.2f, 1, "boyPink"},
      {PlayerColor::Pink, PlayerCharacter::Alice, false, true, "bob", 0.8f, 1, "girlPink"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(platform::EnumToString(row.color) + " " + platform::EnumToString(row.character));
    // A new device for each row, so that no choice carries over from the row before.
    platform::testing::DeviceFixture fixture;
    PlayersManager::Instance().SetLocalPlayerColor(row.color);
    PlayersManager::Instance().SetLocalPlayerCharacter(row.character);
    auto root = SceneObject::Create("Hud");
    root->SetActive(false);
    auto go = root->AddComponent<HudGameObject>();
    go->aliceGo = SceneObject::Create("Alice", root);
    go->bobGo = SceneObject::Create("Bob", root);
    auto sprite = ImageOn("Sprite", root);
    auto hudSprite = sprite->GetSceneObject().AddComponent<HudSprite>();
    hudSprite->aliceSprite = Named("alice");
    hudSprite->bobSprite = Named("bob");
    auto scale = root->AddComponent<ScalePlayersIcons>();
    scale->scaleForGirl = 0.8f;
    scale->scaleForGuy = 1.2f;
    auto background = ImageOn("Background", root);
    auto colour = background->GetSceneObject().AddComponent<BackgroundColorPauseMenu>();
    // The two backgrounds differ in red, 0 against 1, so that one channel is enough to tell them
    // apart.
    colour->backgroundBlue = {0, 0, 1, 1};
    colour->backgroundPink = {1, 0, 1, 1};
    auto portrait = ImageOn("Portrait", root);
    auto swap = portrait->GetSceneObject().AddComponent<AdaptiveDuoUI_swapImage>();
    swap->girlBlue = Named("girlBlue");
    swap->girlPink = Named("girlPink");
    swap->boyBlue = Named("boyBlue");
    swap->boyPink = Named("boyPink");
    root->SetActive(true);
    fixture.Frame();

    EXPECT_EQ(go->aliceGo->ActiveSelf(), row.aliceShown);
    EXPECT_EQ(go->bobGo->ActiveSelf(), row.bobShown);
    EXPECT_EQ(Shown(sprite), row.hudSprite);
    EXPECT_EQ(root->GetTransform().LocalScale().y, row.scale);
    EXPECT_EQ(background->color.r, row.backgroundRed);
    EXPECT_EQ(Shown(portrait), row.swapped);

    // Set once: a later change of colour is not followed, except by the swap image at its next enabling.
    PlayersManager::Instance().SetLocalPlayerColor(PlayersManager::GetOppositeColor(row.color));
    fixture.Frame();
    EXPECT_EQ(Shown(sprite), row.hudSprite);
    // Switching the object off and on enables its components again, and the swap image then reads
    // the colour anew. In the first row the player is now pink, so "girlBlue" must be gone.
    portrait->GetSceneObject().SetActive(false);
    portrait->GetSceneObject().SetActive(true);
    EXPECT_NE(Shown(portrait), row.swapped);
  }
}

TEST(DuoLooksTest, APinkPlayersDuoPortraitsTakeThePinkCombinationArrowAndGlowAndTheMateTheBlueOnes) {
  platform::testing::DeviceFixture fixture;
  PlayersManager::Instance().SetLocalPlayerColor(PlayerColor::Pink);
  PlayersManager::Instance().SetLocalPlayerCharacter(PlayerCharacter::Bob);
  auto root = SceneObject::Create("Duo");
  root->SetActive(false);
  auto manager = root->AddComponent<AnimationSpriteManager>();
  // Eight pairs of a blue and a pink sprite, with the index in the name: the name shown gives both
  // the entry chosen and the side of the pair. The local portrait draws on entries 0 to 3 here and
  // the mate's on 4 to 7.
  for (int i = 0; i < 8; ++i)
    manager->duoCombinations.push_back({Named("blue" + std::to_string(i)), Named("pink" + std::to_string(i))});
  manager->image = ImageOn("Image", root);
  manager->mateImage = ImageOn("MateImage", root);
  manager->backgroundImage = ImageOn("Background", root);
  manager->arrowImage = ImageOn("Arrow", root);
  manager->mateArrowImage = ImageOn("MateArrow", root);
  manager->glowImage = ImageOn("Glow", root);
  manager->blueArrow = Named("blueArrow");
  manager->pinkArrow = Named("pinkArrow");
  manager->greyArrow = Named("greyArrow");
  manager->blueGlow = Named("blueGlow");
  manager->pinkGlow = Named("pinkGlow");
  manager->backgroundGrey = Named("grey");
  manager->aliceSprite = Named("alice");
  manager->bobSprite = Named("bob");
  manager->rectTransform = manager->image->GetSceneObject().AddComponent<platform::ui::RectTransform>();
  manager->mateTransform = manager->mateImage->GetSceneObject().AddComponent<platform::ui::RectTransform>();
  root->SetActive(true);
  fixture.Frame();

  // A mate never met has no character: the last of each group of four.
  EXPECT_EQ(Shown(manager->image), "pink3");
  EXPECT_EQ(Shown(manager->mateImage), "blue7");
  EXPECT_EQ(Shown(manager->arrowImage), "pinkArrow");
  EXPECT_EQ(Shown(manager->mateArrowImage), "blueArrow");
  EXPECT_EQ(Shown(manager->glowImage), "pinkGlow");

  // Called directly, after the first looks have been checked, since both calls replace what the
  // images show.
  manager->changeToConductorSprite();
  manager->changeSizeSprite();
  EXPECT_EQ(Shown(manager->image), "bob");
  EXPECT_EQ(Shown(manager->mateImage), "alice") << "an undefined character counts as Alice";
  EXPECT_EQ(Shown(manager->backgroundImage), "grey");
  EXPECT_EQ(Shown(manager->mateArrowImage), "greyArrow");
  // The sizes depend on the character: Bob's portrait is 83.3 wide, while the mate, whose
  // character is undefined, gets a height of 87.7.
  EXPECT_NEAR(manager->rectTransform->Width(), 83.3f, 1e-3);
  EXPECT_NEAR(manager->mateTransform->Height(), 87.7f, 1e-3);
  // The local player is Bob, so it is the mate's size lookup that logs this error.
  EXPECT_TRUE(fixture.device.GetLog().Contains(
      platform::LogType::Error, "animationSpriteManager::GetSpriteSizeForCharacter : character is undefined"));
}

}  // namespace
