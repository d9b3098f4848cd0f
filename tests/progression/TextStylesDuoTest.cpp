/*
 * Runs two phones side by side to check labels and player colours in the real lobby. One test
 * finishes a run, walks every listed tab on both devices and opens a chest on the owner's, looking
 * for style warnings in both logs after each stage. The other puts sprite pickers into both
 * lobbies and compares what they show before and after the players pair up. Work on a phone's
 * objects goes through the duo's On, which runs it for that device, and time passes only through
 * the step and wait calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/ui/SpriteColorPicker.h"
#include "online/LobbyScreenManager.h"
#include "platform/ui/Image.h"
#include "progression/LeaderboardViewUIController.h"
#include "run/RunEndSupport.h"
#include "scenes/UiBuild.h"

namespace run::testing {
namespace {

constexpr int OWNER = EndDuo::OWNER;
constexpr int GUEST = EndDuo::GUEST;
// CANVAS ends in a slash and REWARD_SCREEN does not, so paths appended to the latter must bring
// their own.
const std::string CANVAS = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/";
const std::string REWARD_SCREEN = "AppRoot/ScreensCanvas/RewardScreen/Content";
constexpr const char* UNKNOWN_STYLE = "unknown text style";

// Looks at both logs even when one phone acted; the message names the stage just reached and the
// device.
void ExpectNoUnknownStyle(EndDuo& duo, const std::string& where) {
  for (int device = 0; device < 2; ++device)
    EXPECT_FALSE(duo.Log(device).Contains(platform::LogType::Warning, UNKNOWN_STYLE)) << where << ", device " << device;
}

// Each phone goes through the lobby's tabs after a run, the owner on to its chest: every label's style is in the
// style sheet, the lobby's and the progression screens' alike.
TEST(TextStylesDuoTest, TheLobbyAndProgressionScreensUseOnlyKnownStyles) {
  EndDuo duo;
  // Level one's missions: 150 coins, 20 robots and a boss, so that the mission tab offers its chest.
  duo.On(OWNER, [&] { duo.Shared(OWNER).AddCurrentGameCoin(150); });
  // The mission counts are split over the phones: the owner adds the coins and the guest the
  // kills.
  duo.On(GUEST, [&] {
    duo.Shared(GUEST).AddCurrentGameRobotKillCount(20);
    duo.Shared(GUEST).AddCurrentGameBossKillCount(1);
  });
  duo.StepFor(0.3);
  duo.KillCar();
  duo.StepFor(1);
  for (int device = 0; device < 2; ++device) duo.ReturnToLobby(device);
  // Both phones must be back before the styles are checked, since either may arrive later.
  duo.WaitFor([&] { return duo.BackInLobby(OWNER) && duo.BackInLobby(GUEST); }, "both in the lobby", 10);
  ExpectNoUnknownStyle(duo, "the lobby");

  for (int device = 0; device < 2; ++device) {
    // Names of different lengths still form one list, because std::pair deduces const char* for
    // each literal.
    for (const auto& [button, tab] : {std::pair{"GarageButton", "GarageTab"}, std::pair{"MissionsButton", "MissionTab"},
                                      std::pair{"LeaderboardButton", "LeaderboardTab"}}) {
      ASSERT_TRUE(duo.Player(device).Tap(CANVAS + "LobbyTab/ViewButtons/" + button)) << device << " " << button;
      duo.StepFor(2);
      ASSERT_TRUE(duo.Player(device).IsVisible(CANVAS + tab)) << device << " " << tab;
      ExpectNoUnknownStyle(duo, tab);
      // The next button sits in the lobby tab, so each tab is closed again before the following
      // one is opened.
      ASSERT_TRUE(duo.Player(device).Tap(CANVAS + tab + "/BackButton")) << device << " " << tab;
      duo.StepFor(1);
    }
    // Read after the tabs have been visited, and tested for null first because the row is
    // dereferenced below.
    const auto row = duo.Lobby(device)._leaderboardViewUIController->DuoBest();
    ASSERT_TRUE(row) << device;
    EXPECT_TRUE(row->_playerNamesText->UsesStyle("Qyr-Feature-Body-Highlighted")) << "the duo's names keep their style";
  }

  ASSERT_TRUE(duo.Player(OWNER).Tap(CANVAS + "LobbyTab/ViewButtons/MissionsButton"));
  duo.StepFor(2);
  ASSERT_TRUE(duo.Player(OWNER).Tap(CANVAS + "MissionTab/RewardCard"));
  duo.WaitFor([&] { return duo.Player(OWNER).IsVisible(REWARD_SCREEN); }, "the chest", 5);
  // Four taps go through the attempts and the fifth starts the opening. No further tap follows;
  // the wait below lets the opening end by itself and show the content.
  for (int tap = 0; tap < 5; ++tap) {
    ASSERT_TRUE(duo.Player(OWNER).Tap(REWARD_SCREEN + "/ClickHandler")) << tap;
    duo.StepFor(0.2);
  }
  duo.WaitFor([&] { return duo.Player(OWNER).IsVisible(REWARD_SCREEN + "/OpeningView"); }, "the chest's content", 3);
  ExpectNoUnknownStyle(duo, "the chest");
}

// Each phone draws its own pickers in its player's colour and the mate versions in the mate's; before a mate
// there is no mate colour and the mate versions keep what they showed.
TEST(TextStylesDuoTest, PickersFollowTheLocalColourAndMateVersionsTheMates) {
  lobby::testing::LobbyDuo duo;
  platform::Ref<SpriteColorPicker> pickers[2][2];  // [device][mate version]
  for (int device = 0; device < 2; ++device) {
    duo.WaitInLobby(device);
    duo.On(device, [&] {
      // The current device is the one On selected, so each phone's pickers end up in its own lobby
      // tab.
      auto lobbyTab = platform::Device::Current().GetEngine().Find(lobby::testing::LOBBY_TAB);
      for (int mate = 0; mate < 2; ++mate) {
        auto object = UiBuild::Placed(mate ? "MatePicker" : "LocalPicker", lobbyTab, {0.5f, 0.5f}, {10, 10});
        // Inactive until mateVersion and sprites are set, so the picker does not start with empty
        // fields.
        object->SetActive(false);
        // Start is a marker that no picker entry uses: an image still showing it was never drawn
        // by its picker.
        object->AddComponent<platform::ui::Image>()->SetSprite(UiBuild::Sprite("Start"));
        auto picker = object->AddComponent<SpriteColorPicker>();
        picker->mateVersion = mate == 1;
        // Only Blue and Pink have entries, so the checks below rely on the players having these
        // two colours.
        picker->sprites = {{PlayerColor::Blue, UiBuild::Sprite("Picked_Blue"), {}},
                           {PlayerColor::Pink, UiBuild::Sprite("Picked_Pink"), {}}};
        object->SetActive(true);
        pickers[device][mate] = picker;
      }
    });
  }
  duo.harness->StepFrames(2);
  // Reads the sprite name in the context of the phone that owns the picker.
  const auto shown = [&](int device, int mate) {
    return duo.On(device, [&] { return pickers[device][mate]->GetComponent<platform::ui::Image>()->SpriteName(); });
  };
  const auto named = [](PlayerColor color) { return "Picked_" + platform::EnumToString(color); };
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(shown(device, 0), named(duo.Players(device).GetLocalPlayerColor())) << device;
    EXPECT_EQ(shown(device, 1), "Start") << device;
  }

  duo.PairByCode(1, 0);
  // Each picker is told to draw here, so the checks below show which colour it takes, not when it
  // would refresh by itself.
  for (int device = 0; device < 2; ++device)
    for (int mate = 0; mate < 2; ++mate) duo.On(device, [&] { pickers[device][mate]->SetSprite(); });
  // With equal colours the local and mate checks could not be told apart, so the test stops here.
  ASSERT_NE(duo.Players(0).GetLocalPlayerColor(), duo.Players(1).GetLocalPlayerColor());
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(shown(device, 0), named(duo.Players(device).GetLocalPlayerColor())) << device;
    // 1 - device is the other phone: 0 looks up the colour of 1, and 1 that of 0.
    EXPECT_EQ(shown(device, 1), named(duo.Players(1 - device).GetLocalPlayerColor())) << device;
  }
}

}  // namespace
}  // namespace run::testing
