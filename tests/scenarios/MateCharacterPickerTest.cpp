/*
 * Builds a local and a mate head picker on one device of a paired duo, and compares the sprite
 * each shows with the colour and character that the players hold. The second device then picks
 * another character through its own screens. Once that choice has reached the first device, both
 * pickers are disabled and enabled again: the mate's head must follow the change and the local one
 * must stay as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "LobbyDuoSupport.h"
#include "app/ui/SpriteCharacterPicker.h"
#include "platform/json/EnumNames.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuild.h"

namespace lobby::testing {
namespace {

const std::string CHARACTER_SCREEN = "AppRoot/ScreensCanvas/CharacterSelectionScreen/Content/";

// The name is unique for each colour and character, so comparing sprite names is enough to tell
// which entry a picker chose.
std::string Head(PlayerColor color, PlayerCharacter character) {
  return "Head_" + platform::EnumToString(color) + "_" + platform::EnumToString(character);
}

// A's lobby carries a head picker for each player. The mate version shows the mate's colour and character as
// they reach A's device, and takes the mate's new look when it is next enabled.
TEST(MateCharacterPickerTest, TheMateVersionShowsTheMatesLookAndItsChangeOnTheNextEnable) {
  LobbyDuo duo;
  duo.PairByCode(1, 0);
  platform::Ref<SpriteCharacterPicker> heads[2];  // [mate version]
  duo.On(0, [&] {
    auto lobbyTab = platform::Device::Current().GetEngine().Find(LOBBY_TAB);
    for (int mate = 0; mate < 2; ++mate) {
      auto object = UiBuild::Placed(mate ? "MateHead" : "LocalHead", lobbyTab, {0.5f, 0.5f}, {10, 10});
      // The object stays inactive until the picker has its mode and sprites; otherwise the picker
      // could be enabled with an empty list and the wrong mode.
      object->SetActive(false);
      object->AddComponent<platform::ui::Image>();
      auto picker = object->AddComponent<SpriteCharacterPicker>();
      picker->mateVersion = mate == 1;
      for (PlayerColor color : {PlayerColor::Blue, PlayerColor::Pink})
        for (PlayerCharacter character : {PlayerCharacter::Alice, PlayerCharacter::Bob})
          picker->spritesList.push_back({color, character, UiBuild::Sprite(Head(color, character)), {}});
      object->SetActive(true);
      heads[mate] = picker;
    }
  });
  duo.harness->StepFrames(2);
  const auto shown = [&](int mate) {
    return duo.On(0, [&] { return heads[mate]->GetComponent<platform::ui::Image>()->SpriteName(); });
  };
  const PlayerColor localColor = duo.Players(0).GetLocalPlayerColor();
  const PlayerCharacter localCharacter = duo.Players(0).GetLocalPlayerSafeCharacter();
  // Read from the mate's own device, so that the expected look does not come from the replicated
  // copy the picker relies on.
  const PlayerColor mateColor = duo.Players(1).GetLocalPlayerColor();
  // Different colours guarantee different sprite names even when both players have the same
  // character.
  ASSERT_NE(localColor, mateColor);
  EXPECT_EQ(shown(0), Head(localColor, localCharacter));
  EXPECT_EQ(shown(1), Head(mateColor, duo.Players(1).GetLocalPlayerSafeCharacter()));

  // B takes the other character in its own colour.
  const bool bob = duo.Players(1).GetLocalPlayerSafeCharacter() == PlayerCharacter::Bob;
  duo.On(1, [&] { duo.Screens(1).HideAllScreens(); });
  ASSERT_TRUE(duo.Player(1).Tap(std::string(LOBBY_TAB) + "/PlayerProfile"));
  duo.harness->StepFor(0.2);
  // The button is the opposite of the present character, so the choice is a real change: from Bob,
  // "Girl" leads to Alice, and otherwise "Boy" leads to Bob.
  ASSERT_TRUE(duo.Player(1).Tap(CHARACTER_SCREEN + (bob ? "Girl" : "Boy")));
  ASSERT_TRUE(duo.Player(1).Tap(CHARACTER_SCREEN + platform::EnumToString(mateColor)));
  ASSERT_TRUE(duo.Player(1).Tap(CHARACTER_SCREEN + "ValidateButton"));
  const PlayerCharacter chosen = bob ? PlayerCharacter::Alice : PlayerCharacter::Bob;
  // The pickers must not be enabled again before the choice has reached this device, or the mate's
  // head would take the old look.
  duo.WaitUntil([&] { return duo.Players(0).GetMateSafeCharacter() == chosen; }, "B's new look on A's device", 5);

  duo.On(0, [&] {
    // Both heads are toggled, so the local one also gets its chance to pick up the mate's look by
    // mistake.
    for (const auto& head : heads) {
      head->GetSceneObject().SetActive(false);
      head->GetSceneObject().SetActive(true);
    }
  });
  EXPECT_EQ(shown(1), Head(mateColor, chosen));
  EXPECT_EQ(shown(0), Head(localColor, localCharacter));
}

}  // namespace
}  // namespace lobby::testing
