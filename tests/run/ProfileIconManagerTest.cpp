/*
 * Checks which portrait sprites a device shows for its own player and for the mate. The first test
 * runs two devices, changes the health icons on one after the other and reads both portraits each
 * time; the second runs a single device whose mate has no character. Characters are set before
 * Init, which picks the sprites; a later SetProfileHealthIcons changes only the own portrait of
 * the device it is called on.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunDuoSupport.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/ui/RectTransform.h"
#include "run/ProfileIconManager.h"
#include "scenes/PortraitObjects.h"

namespace run::testing {
namespace {

struct Portraits {
  std::string self;
  std::string mate;
  bool operator==(const Portraits&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Portraits; without it a failed comparison would print raw bytes.
void PrintTo(const Portraits& p, std::ostream* out) {
  *out << "{" << p.self << ", " << p.mate << "}";
}

TEST(ProfileIconManagerTest, TheOwnPortraitFollowsTheDamageAndTheMatesNeverChanges) {
  RunDuo duo;
  duo.On(0, [] { PlayersManager::Instance().SetLocalPlayerCharacter(PlayerCharacter::Bob); });
  duo.On(1, [] { PlayersManager::Instance().SetLocalPlayerCharacter(PlayerCharacter::Alice); });
  // Gives each device time to learn the other's character, which its mate portrait depends on.
  duo.StepFor(0.5);

  platform::Ref<ProfileIconManager> icons[2];
  const auto shown = [&](int device) {
    return duo.On(device, [&] {
      return Portraits{icons[device]->selfImage->SpriteName(), icons[device]->mateImage->SpriteName()};
    });
  };
  for (int device = 0; device < 2; ++device) {
    duo.On(device, [&] {
      auto hud = platform::SceneObject::Create("Hud");
      hud->AddComponent<platform::ui::RectTransform>();
      icons[device] = BuildProfileIcons(hud, {0.2f, 0.9f});
      // Damage set before Init shows no sprite and is not carried over: the portraits after Init
      // are the _Full ones.
      icons[device]->SetProfileHealthIcons(true);
    });
  }
  // The expected names follow from device 0's actual colour, the mate having the opposite one: a
  // Pink owner at full health is Portrait_Bob_Pink_Full.
  const PlayerColor ownerColor = duo.On(0, [] { return PlayersManager::Instance().GetLocalPlayerColor(); });
  const std::string owner = "Portrait_Bob_" + platform::EnumToString(ownerColor);
  const std::string guest = "Portrait_Alice_" + platform::EnumToString(PlayersManager::GetOppositeColor(ownerColor));
  EXPECT_EQ(shown(0), (Portraits{})) << "nothing before the first start of play";

  for (int device = 0; device < 2; ++device) duo.On(device, [&] { icons[device]->Init(); });
  EXPECT_EQ(shown(0), (Portraits{owner + "_Full", guest + "_Full"}));
  EXPECT_EQ(shown(1), (Portraits{guest + "_Full", owner + "_Full"}));
  duo.On(0, [&] { icons[0]->SetProfileHealthIcons(true); });
  EXPECT_EQ(shown(0), (Portraits{owner + "_Damaged", guest + "_Full"}));
  EXPECT_EQ(shown(1), (Portraits{guest + "_Full", owner + "_Full"})) << "the mate's device shows its own health";
  duo.On(0, [&] { icons[0]->SetProfileHealthIcons(false); });
  duo.On(1, [&] { icons[1]->SetProfileHealthIcons(true); });
  EXPECT_EQ(shown(0), (Portraits{owner + "_Full", guest + "_Full"})) << "full regeneration";
  EXPECT_EQ(shown(1), (Portraits{guest + "_Damaged", owner + "_Full"}));
}

TEST(ProfileIconManagerTest, AMissingRecordIsLoggedAndLeavesThatPortraitAlone) {
  platform::testing::DeviceFixture fixture;
  PlayersManager::Instance().SetLocalPlayerColor(PlayerColor::Pink);
  PlayersManager::Instance().SetLocalPlayerCharacter(PlayerCharacter::Alice);
  auto hud = platform::SceneObject::Create("Hud");
  hud->AddComponent<platform::ui::RectTransform>();
  // The mate, never met on this device, has no character: no record serves it.
  auto icons = BuildProfileIcons(hud, {0.5f, 0.5f});
  // The two lookups are independent: the own portrait is set although the mate's fails and leaves
  // its sprite name empty.
  icons->Init();
  EXPECT_EQ(icons->selfImage->SpriteName(), "Portrait_Alice_Pink_Full");
  EXPECT_EQ(icons->mateImage->SpriteName(), "");
  EXPECT_TRUE(fixture.device.GetLog().Contains(platform::LogType::Error,
                                               "ProfileIconManager::SelectCombination : Could not find "
                                               "corresponding profile picture data for Blue Undefined"));
}

}  // namespace
}  // namespace run::testing
