#include <string>
#include <vector>

#include "LobbyDuoSupport.h"
#include "cloud/CloudFunctions.h"
#include "online/FriendsScreen.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendServer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "progression/InventoryManager.h"
#include "progression/PlayerLeaderboardEntry.h"

namespace lobby::testing {
namespace {

inline constexpr const char* FRIENDS_BUTTON =
    "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/ViewButtons/FriendsButton";
inline constexpr const char* FRIENDS = "AppRoot/ScreensCanvas/FriendsScreen/Content";
inline constexpr const char* FRIEND_CODE_FIELD = "AppRoot/ScreensCanvas/FriendsScreen/Content/CodeField";
inline constexpr const char* ADD_BUTTON = "AppRoot/ScreensCanvas/FriendsScreen/Content/AddButton";
inline constexpr const char* FRIENDS_WRONG_CODE = "AppRoot/ScreensCanvas/FriendsScreen/Content/WrongCodeText";
inline constexpr const char* INCENTIVE_1 = "AppRoot/ScreensCanvas/FriendsScreen/Content/Rows/Incentives/Incentive1";
inline constexpr const char* INCENTIVE_2 = "AppRoot/ScreensCanvas/FriendsScreen/Content/Rows/Incentives/Incentive2";
inline constexpr const char* REWARD_BUTTON = "AppRoot/ScreensCanvas/FriendsScreen/Content/RewardButton";
inline constexpr const char* REWARD_TEXT = "AppRoot/ScreensCanvas/FriendsScreen/Content/RewardButton/ProgressText";
inline constexpr const char* REVEAL = "AppRoot/ScreensCanvas/FriendsScreen/FriendsRewardScreen";

struct ShownRow {
  std::string path;
  // As written, markup included.
  std::string name;
  bool newBadge;
  std::string score;
  std::string button;
};

// The friends screen's rows as the player sees them, top first.
std::vector<ShownRow> Rows(LobbyDuo& duo, int device) {
  using PathAndName = std::pair<std::string, std::string>;
  std::vector<PathAndName> found = duo.On(device, [&] {
    std::vector<PathAndName> out;
    for (const auto& row : duo.Screens(device).FriendsScreenRef()->_friendRows)
      out.emplace_back(row->GetSceneObject().Path(), row->_friendName->GetText());
    return out;
  });
  std::vector<ShownRow> rows;
  auto player = duo.Player(device);
  for (const auto& [path, name] : found) {
    rows.push_back({path, name, player.IsVisible(path + "/NewBadge"),
                    player.IsVisible(path + "/HighScore") ? player.TextOf(path + "/HighScore/Text") : "",
                    player.TextOf(path + "/RowButton/Label")});
  }
  return rows;
}

bool Loading(LobbyDuo& duo, int device) {
  return duo.Visible(device, app::testing::LOADING);
}

void OpenFriends(LobbyDuo& duo, int device) {
  duo.On(device, [&] { duo.Screens(device).HideAllScreens(); });
  ASSERT_TRUE(duo.Player(device).Tap(FRIENDS_BUTTON));
  duo.WaitUntil([&] { return duo.Visible(device, FRIENDS) && !Loading(duo, device); }, "the friends screen");
}

// The teamed-up popup that a pairing shows over the friends screen.
void DismissPopup(LobbyDuo& duo, int device) {
  if (duo.Visible(device, POPUP_CONTENT))
    ASSERT_TRUE(duo.Player(device).Tap(std::string(POPUP_CONTENT) + "/MainButton"));
}

std::string MateOf(LobbyDuo& duo, int device) {
  auto& pairing = duo.Record(device).pairedWith;
  return pairing ? pairing->mateShortId : "";
}

TEST(FriendsScreenTest, LatestMatesComeFirstWithTheirDuoScoresAndTheRowsJoinAndQuit) {
  LobbyDuo duo(3);
  const int a = 0, b = 1, c = 2;
  for (int device : {a, b, c}) duo.WaitInLobby(device);
  duo.PairByCode(b, a);
  // A's duo with B made this score in a run.
  duo.On(a, [&] {
    PlayerLeaderboardEntry entry;
    entry.Score = 4321;
    UserDataManager::OnNewLeaderboardEntryEvent().Invoke(duo.Code(b), entry);
  });

  OpenFriends(duo, a);
  ASSERT_TRUE(duo.Player(a).TypeInto(FRIEND_CODE_FIELD, duo.Code(c)));
  ASSERT_TRUE(duo.Player(a).Tap(ADD_BUTTON));
  duo.WaitUntil([&] { return MateOf(duo, a) == duo.Code(c) && duo.Players(a).IsMateConnected(); }, "A with C");
  duo.WaitUntil([&] { return Rows(duo, a).size() == 2 && !Loading(duo, a); }, "A's two friends");
  auto rows = Rows(duo, a);
  EXPECT_TRUE(rows[0].name.starts_with("<b>") && rows[0].name.ends_with("</b>")) << rows[0].name;
  EXPECT_EQ(rows[0].score, "-");
  EXPECT_FALSE(rows[0].newBadge);
  EXPECT_EQ(rows[0].button, "QUIT");
  EXPECT_EQ(rows[1].score, "4321");
  EXPECT_FALSE(rows[1].newBadge);
  EXPECT_EQ(rows[1].button, "JOIN");

  // C never paired with A from its own device and has no run with A.
  OpenFriends(duo, c);
  auto cRows = Rows(duo, c);
  ASSERT_EQ(cRows.size(), 1u);
  EXPECT_TRUE(cRows[0].newBadge);
  EXPECT_EQ(cRows[0].button, "QUIT");

  DismissPopup(duo, a);
  ASSERT_TRUE(duo.Player(a).Tap(rows[1].path + "/RowButton"));
  duo.WaitUntil([&] { return MateOf(duo, a) == duo.Code(b) && duo.Players(a).IsMateConnected(); }, "A back with B");
  EXPECT_EQ(MateOf(duo, c), "");
  duo.WaitUntil([&] { return !Loading(duo, a) && !Rows(duo, a).empty() && Rows(duo, a)[0].button == "QUIT"; },
                "B's row on top as the mate");
  DismissPopup(duo, a);
  ASSERT_TRUE(duo.Player(a).Tap(Rows(duo, a)[0].path + "/RowButton"));
  duo.WaitUntil([&] { return MateOf(duo, a).empty() && !Loading(duo, a); }, "A alone");
  for (const auto& row : Rows(duo, a)) EXPECT_EQ(row.button, "JOIN");
}

// Each show sets the screen up again; a kick must still start one rebuild, not one per show.
TEST(FriendsScreenTest, AKickWhileShowingRebuildsTheListOnceHoweverOftenItWasShown) {
  LobbyDuo duo;
  duo.PairByCode(1, 0);
  for (int shows = 0; shows < 3; ++shows) {
    OpenFriends(duo, 0);
    ASSERT_TRUE(duo.Player(0).Tap(std::string(FRIENDS) + "/BackButton"));
  }
  OpenFriends(duo, 0);
  duo.On(1, [&] { duo.Screens(1).HideAllScreens(); });
  const int before = duo.CallsOf("GetFriends");
  ASSERT_TRUE(duo.Player(1).Tap(MATE_PROFILE));
  duo.harness->StepFor(0.1);
  ASSERT_TRUE(duo.Player(1).Tap(KICK_BUTTON));
  duo.WaitUntil([&] { return MateOf(duo, 0).empty(); }, "A kicked");
  duo.harness->StepFor(2);
  EXPECT_EQ(duo.CallsOf("GetFriends"), before + 1);
}

TEST(FriendsScreenTest, AddingOnesOwnCodeShowsTheWrongCodeText) {
  LobbyDuo duo(1);
  duo.WaitInLobby(0);
  OpenFriends(duo, 0);
  const int before = duo.CallsOf("RequirePairing");
  ASSERT_TRUE(duo.Player(0).TypeInto(FRIEND_CODE_FIELD, duo.Code(0)));
  EXPECT_TRUE(duo.Player(0).IsInteractable(ADD_BUTTON));
  ASSERT_TRUE(duo.Player(0).Tap(ADD_BUTTON));
  duo.WaitUntil([&] { return duo.Visible(0, FRIENDS_WRONG_CODE) && !Loading(duo, 0); }, "the wrong-code text");
  EXPECT_EQ(duo.CallsOf("RequirePairing"), before);
}

TEST(FriendsScreenTest, TheIncentivesFollowTheNumberOfFriends) {
  static int friendCount = 0;
  LobbyDuo duo(1, {}, 1, [](platform::sim::HarnessConfig& config) {
    config.installBackend = [](platform::backend::BackendServer& server) {
      cloud::RegisterCloudFunctions(server);
      server.RegisterFunction("GetFriends", [](platform::backend::FunctionContext&) -> std::optional<platform::Json> {
        platform::Json friends = platform::Json::array();
        for (int i = 0; i < friendCount; ++i)
          friends.push_back({{"FriendPlayFabId", "id" + std::to_string(i)},
                             {"Tags", {"CODE" + std::to_string(10 + i)}},
                             {"TitleDisplayName", "Friend" + std::to_string(i) + "#x"}});
        return friends;
      });
    };
  });
  duo.WaitInLobby(0);
  struct Case {
    int friends;
    bool first, second;
  } cases[] = {{0, true, true}, {9, false, true}, {10, false, false}};
  for (const auto& c : cases) {
    friendCount = c.friends;
    OpenFriends(duo, 0);
    EXPECT_EQ(Rows(duo, 0).size(), static_cast<std::size_t>(c.friends)) << c.friends;
    EXPECT_EQ(duo.Visible(0, INCENTIVE_1), c.first) << c.friends;
    EXPECT_EQ(duo.Visible(0, INCENTIVE_2), c.second) << c.friends;
  }
  EXPECT_EQ(duo.Player(0).TextOf(Rows(duo, 0)[0].path + "/Name"), "Friend0");

  // With few friends the incentives offer the Discord invite page.
  friendCount = 0;
  OpenFriends(duo, 0);
  ASSERT_TRUE(duo.Player(0).Tap("AppRoot/ScreensCanvas/FriendsScreen/Content/Rows/Incentives/DiscordButton"));
  const auto opened = duo.On(0, [] { return platform::Device::Current().GetApplication().OpenedUrls(); });
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "https://discord.example/invite/vantrel");
}

// A pairs with B, C and D: three friends make the reward claimable.
class FriendsRewardTest : public ::testing::Test {
 protected:
  void PairThrice(LobbyDuo& duo) {
    for (int device = 0; device < 4; ++device) duo.WaitInLobby(device);
    for (int mate = 1; mate < 4; ++mate) {
      OpenFriends(duo, 0);
      ASSERT_TRUE(duo.Player(0).TypeInto(FRIEND_CODE_FIELD, duo.Code(mate)));
      ASSERT_TRUE(duo.Player(0).Tap(ADD_BUTTON));
      duo.WaitUntil([&] { return MateOf(duo, 0) == duo.Code(mate) && !Loading(duo, 0); }, "A with its next mate");
    }
  }
};

TEST_F(FriendsRewardTest, AClaimRevealsTheCarWhichIsOwnedAndTheButtonIsGoneOnReopening) {
  LobbyDuo duo(4);
  PairThrice(duo);
  OpenFriends(duo, 0);
  EXPECT_EQ(duo.Player(0).TextOf(REWARD_TEXT), "Press to\nobtain");
  ASSERT_TRUE(duo.Player(0).Tap(REWARD_BUTTON));
  duo.WaitUntil([&] { return duo.Visible(0, REVEAL) && !Loading(duo, 0); }, "the reveal");
  EXPECT_TRUE(duo.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_08"); }));
  duo.harness->StepFor(1);
  ASSERT_TRUE(duo.Player(0).Tap(REVEAL));
  duo.WaitUntil([&] { return !duo.Visible(0, REVEAL); }, "the reveal gone");
  OpenFriends(duo, 0);
  EXPECT_FALSE(duo.Visible(0, REWARD_BUTTON));
}

TEST_F(FriendsRewardTest, ARefusedClaimLeavesItClaimable) {
  LobbyDuo duo(4, {}, 1, [](platform::sim::HarnessConfig& config) {
    config.installBackend = [](platform::backend::BackendServer& server) {
      cloud::RegisterCloudFunctions(server);
      server.RegisterFunction("ClaimFriendsReward",
                              [](platform::backend::FunctionContext&) -> std::optional<platform::Json> {
                                throw platform::backend::BackendCallError(
                                    platform::backend::BackendErrorCode::RewardNotClaimable, "refused");
                              });
    };
  });
  PairThrice(duo);
  OpenFriends(duo, 0);
  ASSERT_TRUE(duo.Player(0).Tap(REWARD_BUTTON));
  duo.WaitUntil([&] { return !Loading(duo, 0); }, "the claim's end");
  duo.harness->StepFor(1);
  EXPECT_FALSE(duo.Visible(0, REVEAL));
  EXPECT_TRUE(duo.Visible(0, REWARD_BUTTON));
  EXPECT_EQ(duo.Player(0).TextOf(REWARD_TEXT), "Press to\nobtain");
  EXPECT_FALSE(duo.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_08"); }));
}

}  // namespace
}  // namespace lobby::testing
