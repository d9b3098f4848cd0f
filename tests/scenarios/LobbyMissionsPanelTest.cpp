/*
 * Takes one simulated device from the lobby to the missions tab and compares what the panel shows
 * with what the progression and the server hold. The screen is read only after the harness has
 * been stepped, so the panel has had time to fill.
 */
#include "LobbyDuoSupport.h"
#include "progression/MissionManager.h"

namespace lobby::testing {
namespace {

const std::string MISSION_TAB = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/MissionTab";
const std::string REWARD_CARD = MISSION_TAB + "/RewardCard";

// A new player opens the missions tab: level 1, its three missions at 0, and a card that can't be claimed yet.
TEST(LobbyMissionsPanelTest, AFirstStartShowsLevelOneWithACardThatCannotBeClaimed) {
  LobbyDuo duo(1);
  duo.WaitInLobby(0);
  duo.On(0, [&] { duo.Lobby(0)._screensManager->HideAllScreens(); });
  duo.harness->StepFor(0.5);
  ASSERT_TRUE(duo.Player(0).Tap(std::string(LOBBY_TAB) + "/ViewButtons/MissionsButton"));
  duo.harness->StepFor(0.2);

  auto player = duo.Player(0);
  EXPECT_EQ(player.TextOf(MISSION_TAB + "/Header"), "LEVEL 1");
  const char* banners[] = {"Collect coins 0/150", "Destroy robots 0/20", "Defeat bosses 0/1"};
  for (int i = 0; i < 3; ++i) {
    // The banner objects are numbered from 1 and the array from 0, so i = 2 reads Banner3 and
    // expects "Defeat bosses 0/1".
    const std::string banner = MISSION_TAB + "/Banner" + std::to_string(i + 1) + "/Container";
    EXPECT_EQ(player.TextOf(banner + "/ObjectiveText"), banners[i]) << i;
    EXPECT_FALSE(player.IsVisible(banner + "/Checkmark")) << i;
  }
  EXPECT_FALSE(player.IsVisible(MISSION_TAB + "/ComingSoonText"));
  EXPECT_EQ(player.TextOf(REWARD_CARD + "/TopText"), "Complete the missions");
  EXPECT_EQ(player.TextOf(REWARD_CARD + "/ProgressionText"), "0/3 done");
  EXPECT_FALSE(player.IsInteractable(REWARD_CARD));

  // The result of this tap isn't asserted, as the card was just shown not to be interactable; what
  // counts is that the level and the saved data stay as they were.
  player.Tap(REWARD_CARD);
  duo.harness->StepFor(0.5);
  EXPECT_EQ(duo.On(0, [] { return MissionManager::Instance().GetPlayerProgression()->CurrentLevel; }), 1);
  EXPECT_FALSE(duo.Server().InspectPlayerData(duo.Id(0), "playerLevelProgression")) << "nothing is saved";
  EXPECT_EQ(player.TextOf(MISSION_TAB + "/Header"), "LEVEL 1");
}

}  // namespace
}  // namespace lobby::testing
