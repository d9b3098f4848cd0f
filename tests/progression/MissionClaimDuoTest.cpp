/*
 * Follows mission progress from a finished run to the claimed level and on to the opened reward
 * chest, checking the screen and the backend's records side by side. CompleteLevelOne supplies the
 * starting point for the claim tests: a player in the lobby with a full level 1. From there the
 * reward card saves the next level and puts a chest in the queue, and tapping through the reward
 * screen credits it. Injected failures show that a refused save or read never changes the stored
 * progression.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/common/StringExtensionMethods.h"
#include "online/LobbyScreenManager.h"
#include "platform/backend/BackendTestControls.h"
#include "progression/MissionManager.h"
#include "progression/RewardManager.h"
#include "progression/RewardTestSupport.h"
#include "run/RunEndSupport.h"

namespace run::testing {
namespace {

constexpr int OWNER = EndDuo::OWNER;
const std::string MISSION_TAB = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/MissionTab";
const std::string REWARD_CARD = MISSION_TAB + "/RewardCard";

// Banners are numbered from 1 in the scene path, and this reads the owner's screen only.
std::string BannerText(EndDuo& duo, int banner) {
  return duo.Player(OWNER).TextOf(MISSION_TAB + "/Banner" + std::to_string(banner) + "/Container/ObjectiveText");
}

// A run that completes level 1's three missions (150 coins, 20 robots, 1 boss) for the room owner.
void CompleteLevelOne(EndDuo& duo) {
  duo.On(OWNER, [&] { duo.Shared(OWNER).AddCurrentGameCoin(150); });
  duo.On(EndDuo::GUEST, [&] {
    duo.Shared(EndDuo::GUEST).AddCurrentGameRobotKillCount(20);
    duo.Shared(EndDuo::GUEST).AddCurrentGameBossKillCount(1);
  });
  // Gives the guest's counts time to reach the owner before the run ends and its results are
  // taken.
  duo.StepFor(0.3);
  duo.KillCar();
  duo.StepFor(1);
  // Only the owner goes back; the guest is left where it is.
  duo.ReturnToLobby(OWNER);
  duo.WaitFor([&] { return duo.BackInLobby(OWNER); }, "the owner in the lobby", 10);
}

// A level of 0 means that the player has no stored progression.
int StoredLevel(EndDuo& duo) {
  const auto stored = duo.Server().InspectPlayerData(duo.Id(OWNER), "playerLevelProgression");
  return stored ? platform::FromJsonText<PlayerProgression>(*stored).CurrentLevel : 0;
}

// After a run the panel shows the level complete, and its reward card moves the player to level 2 with its
// missions at 0; when the save is refused the player stays on level 1 and can claim again.
TEST(MissionClaimDuoTest, TheRewardCardClaimsACompleteLevel) {
  EndDuo duo;
  CompleteLevelOne(duo);
  for (const char* id : {"mission_001", "mission_002", "mission_003"}) {
    ASSERT_TRUE(duo.StoredMission(OWNER, id)) << id;
    EXPECT_TRUE(duo.StoredMission(OWNER, id)->MissionCompleted) << id;
  }
  duo.On(OWNER, [&] { duo.Lobby(OWNER)._lobbyScreenManager->SwitchScreenTo(LobbyScreenType::Mission); });
  // The switched screen needs a moment to draw before its texts can be read.
  duo.harness->StepFrames(2);
  EXPECT_EQ(BannerText(duo, 1), "Collect coins 150/150");
  EXPECT_EQ(BannerText(duo, 2), "Destroy robots 20/20");
  EXPECT_EQ(BannerText(duo, 3), "Defeat bosses 1/1");
  EXPECT_TRUE(duo.Player(OWNER).IsVisible(MISSION_TAB + "/Banner2/Container/Checkmark"));
  EXPECT_EQ(duo.Player(OWNER).TextOf(REWARD_CARD + "/ProgressionText"), "CLAIM");
  EXPECT_TRUE(duo.Player(OWNER).IsInteractable(REWARD_CARD));

  platform::backend::InjectedFailure refused;
  refused.call = "UpdateUserData";
  refused.dataKey = "playerLevelProgression";
  // Just the first save is refused, so the second tap can succeed without clearing the failure.
  refused.times = 1;
  duo.Server().InjectFailure(refused);
  ASSERT_TRUE(duo.Player(OWNER).Tap(REWARD_CARD));
  duo.StepFor(1);
  // Backend and header must agree on level 1: the panel may not move ahead of a save that was
  // refused.
  EXPECT_EQ(StoredLevel(duo), 1);
  EXPECT_EQ(duo.Player(OWNER).TextOf(MISSION_TAB + "/Header"), "LEVEL 1");
  EXPECT_TRUE(duo.Player(OWNER).IsInteractable(REWARD_CARD)) << "the claim can be tried again";

  ASSERT_TRUE(duo.Player(OWNER).Tap(REWARD_CARD));
  duo.StepFor(1);
  EXPECT_EQ(StoredLevel(duo), 2);
  ASSERT_TRUE(duo.StoredMission(OWNER, "mission_004"));
  // Progress does not carry over: the 20 robots of level 1 leave the new robot mission at 0 of 40.
  EXPECT_EQ(duo.StoredMission(OWNER, "mission_004")->ObjectiveProgress, 0);
  EXPECT_EQ(duo.On(OWNER, [] { return MissionManager::Instance().GetPlayerProgression()->CurrentLevel; }), 2);
  EXPECT_EQ(duo.Player(OWNER).TextOf(MISSION_TAB + "/Header"), "LEVEL 2");
  EXPECT_EQ(BannerText(duo, 1), "Destroy robots 0/40");
  EXPECT_FALSE(duo.Player(OWNER).IsVisible(MISSION_TAB + "/Banner1/Container/Checkmark"));
  EXPECT_EQ(duo.Player(OWNER).TextOf(REWARD_CARD + "/ProgressionText"), "0/3 done");
  EXPECT_FALSE(duo.Player(OWNER).IsInteractable(REWARD_CARD));
}

// A device whose progression read fails keeps no progression: the run it ends stores nothing over the
// player's record, and its return to the lobby reads the record again.
TEST(MissionClaimDuoTest, AFailedProgressionReadStoresNothingAndIsReadAgainInTheLobby) {
  constexpr int GUEST = EndDuo::GUEST;
  EndDuo duo;
  // The 7 already reached makes it visible if the record is replaced by fresh progress; the whole
  // text is compared later on.
  const std::string record =
      R"({"currentLevel":2,"missionProgressions":[{"uniqueMissionId":"mission_004","missionCompleted":false,)"
      R"("objectiveProgress":7},{"uniqueMissionId":"mission_005","missionCompleted":false,"objectiveProgress":0},)"
      R"({"uniqueMissionId":"mission_006","missionCompleted":false,"objectiveProgress":0}]})";
  // The record and the failure must both be in place before the guest restarts, since its next
  // start is when the progression is read.
  duo.Server().StoreRawPlayerData(duo.Id(GUEST), "playerLevelProgression", record);
  platform::backend::InjectedFailure refused;
  refused.call = "GetUserData";
  refused.dataKey = "playerLevelProgression";
  duo.Server().InjectFailure(refused);
  duo.On(GUEST, [&] {
    // Gives the run some progress, so there is something that could wrongly be written over the
    // record.
    duo.Shared(GUEST).AddCurrentGameCoin(3);
    duo.Shared(GUEST).AddCurrentGameRobotKillCount(5);
  });
  duo.StepFor(0.3);

  // The restart discards what the guest had in memory. The car is killed while it is away, so it
  // comes back to a run that is already over.
  duo.harness->RestartDevice(GUEST);
  duo.KillCar();
  duo.StepFor(1);
  duo.Start({GUEST});
  duo.WaitFor([&] { return duo.Run(GUEST) && duo.DeathShown(GUEST); }, "the guest's death screen", 40);
  duo.StepFor(1);
  // Shows that the guest did go through its end-of-run writes, so the unchanged record below is
  // not just a run that never finished.
  ASSERT_EQ(duo.CallsBy(GUEST, "ExecuteFunction", "AddSoftCurrency"), 1) << "the guest wrote its results";
  // A failed read leaves the progression empty rather than at a default level, which could
  // otherwise be saved.
  EXPECT_FALSE(duo.On(GUEST, [] { return MissionManager::Instance().GetPlayerProgression().has_value(); }));
  EXPECT_EQ(duo.Server().InspectPlayerData(duo.Id(GUEST), "playerLevelProgression"), record);

  // Must come before the return to the lobby, because that is when the record is read again.
  duo.Server().ClearInjectedFailures();
  duo.ReturnToLobby(GUEST);
  duo.WaitFor([&] { return duo.BackInLobby(GUEST); }, "the guest in the lobby", 10);
  duo.StepFor(1);
  EXPECT_EQ(duo.On(GUEST, [] { return MissionManager::Instance().GetPlayerProgression()->CurrentLevel; }), 2);
}

// The chest of a claimed level opens on the reward screen tap by tap; the tap after its content credits its
// coins once, clears the queue and the lobby shows the new balance.
TEST(MissionClaimDuoTest, TheClaimedChestOpensTapByTapAndCreditsItsCoinsOnce) {
  constexpr const char* SCREEN = "AppRoot/ScreensCanvas/RewardScreen/Content";
  const std::string clickHandler = std::string(SCREEN) + "/ClickHandler";
  EndDuo duo;
  CompleteLevelOne(duo);
  duo.On(OWNER, [&] {
    // Four common attempts, then the first content entry: soft currency.
    auto random = std::make_unique<ScriptedRewardRandom>();
    random->values = {0.5f, 0.5f, 0.5f, 0.5f, 0.0f};
    // The manager takes ownership of the scripted values. They are set before the card is tapped,
    // so that the chest's outcome is fixed.
    RewardManager::Instance().SetRandom(std::move(random));
    duo.Lobby(OWNER)._lobbyScreenManager->SwitchScreenTo(LobbyScreenType::Mission);
  });
  duo.harness->StepFrames(2);
  // Makes sure the wait further down sees the screen being opened by the tap.
  ASSERT_FALSE(duo.Player(OWNER).IsVisible(SCREEN));
  ASSERT_TRUE(duo.Player(OWNER).Tap(REWARD_CARD));
  duo.WaitFor([&] { return duo.Player(OWNER).IsVisible(SCREEN); }, "the reward screen", 5);
  // A copy is kept because the queue is empty after the redeem, and the quantity is still needed
  // to check the balance.
  const auto chest = duo.On(OWNER, [] { return RewardManager::Instance().PendingReward(); });
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->_rewardResults, std::vector<RewardQuality>(4, RewardQuality::Common));
  ASSERT_EQ(chest->_rewardType, RewardContentType::SoftCurrency);
  ASSERT_GT(chest->_rewardQuantity, 0);
  // Read once the chest is waiting, so the later difference is exactly what redeeming it adds.
  const std::int64_t before = duo.SoftCurrency(OWNER);

  // Five taps lead up to the content; a sixth, further down, redeems it.
  for (int tap = 1; tap <= 5; ++tap) {
    ASSERT_TRUE(duo.Player(OWNER).Tap(clickHandler)) << tap;
    duo.StepFor(0.2);
  }
  duo.WaitFor([&] { return duo.Player(OWNER).IsVisible(std::string(SCREEN) + "/OpeningView"); }, "the content", 3);
  EXPECT_EQ(duo.SoftCurrency(OWNER), before) << "nothing is credited before the last tap";
  duo.StepFor(1);
  ASSERT_TRUE(duo.Player(OWNER).Tap(clickHandler));
  duo.StepFor(1);

  EXPECT_FALSE(duo.Player(OWNER).IsVisible(SCREEN));
  EXPECT_EQ(duo.SoftCurrency(OWNER), before + chest->_rewardQuantity);
  // Six taps on the screen have led to a single redeem call.
  EXPECT_EQ(duo.CallsBy(OWNER, "ExecuteFunction", "RedeemPendingReward"), 1);
  // An emptied queue is stored as the JSON text null, so the record itself still exists.
  EXPECT_EQ(duo.Server().InspectPlayerData(duo.Id(OWNER), "playerRewardQueue"), "null");
  EXPECT_FALSE(duo.On(OWNER, [] { return RewardManager::Instance().PendingReward().has_value(); }));
  // Going back to the lobby tab shows the balance there, which must match the credited amount
  // without a new sign-in.
  duo.On(OWNER, [&] { duo.Lobby(OWNER)._lobbyScreenManager->SwitchScreenTo(LobbyScreenType::Lobby); });
  duo.harness->StepFrames(2);
  EXPECT_EQ(duo.Player(OWNER).TextOf("AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/SoftCurrency"),
            StringExtensionMethods::FormatWithSpaceSeparators(static_cast<int>(before + chest->_rewardQuantity)));
}

}  // namespace
}  // namespace run::testing
