/*
 * Plays the friends screen on simulated devices, tapping and typing by scene path and reading back
 * the rows, incentives, reward button and reveal. The tests open the screen through OpenFriends,
 * which returns once loading has ended, and then look at it through Rows, RewardPicture and
 * MateOf. Pairings are made by entering codes, and a whole run is played where a duo score is
 * needed. Where a test needs particular server answers, it registers its own cloud function after
 * the stock ones and steers it through a static variable changed between shows.
 */
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "LobbyDuoSupport.h"
#include "cloud/CloudFunctions.h"
#include "combat/CarController.h"
#include "combat/CarHealth.h"
#include "online/FriendsScreen.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendServer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/os/WebImages.h"
#include "platform/render/Texture2D.h"
#include "progression/InventoryManager.h"
#include "run/GameplayController.h"
#include "run/GameplayRealtimeData.h"

namespace lobby::testing {
namespace {

// Taps and reads find their object by its path from the root, so these have to match the scene
// exactly. FRIENDS and DEATH_SCREEN also serve as prefixes for the paths of buttons below them.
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
inline constexpr const char* DEATH_SCREEN = "AppRoot/ScreensCanvas/DeathScreen/Content";
inline constexpr const char* REVEAL = "AppRoot/ScreensCanvas/FriendsScreen/FriendsRewardScreen";

// One row copied out as plain values, so it stays readable after the list is rebuilt. The path
// lets a test tap that row's own button, but it belongs to the listing it was read from.
struct ShownRow {
  std::string path;
  // As written, markup included.
  std::string name;
  bool newBadge;
  // Empty when the row's score part is hidden, which is not the same as the "-" shown for a mate
  // without a duo run.
  std::string score;
  std::string button;
};

// The friends screen's rows as the player sees them, top first.
std::vector<ShownRow> Rows(LobbyDuo& duo, int device) {
  using PathAndName = std::pair<std::string, std::string>;
  // Paths and raw names are copied as strings inside the device's scope, so no scene object is
  // held after it; visibility and the other texts are then asked through the player.
  std::vector<PathAndName> found = duo.On(device, [&] {
    std::vector<PathAndName> out;
    for (const auto& row : duo.Screens(device).FriendsScreenRef()->_friendRows)
      out.emplace_back(row->GetSceneObject().Path(), row->_friendName->GetText());
    return out;
  });
  std::vector<ShownRow> rows;
  rows.reserve(found.size());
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

// Hides every screen first, so the lobby's button can be reached and the friends screen is shown
// afresh even if it was already up. Waiting for loading to end means that rows read afterwards are
// the fetched ones. A failed tap leaves just this helper, and the caller goes on.
void OpenFriends(LobbyDuo& duo, int device) {
  duo.On(device, [&] { duo.Screens(device).HideAllScreens(); });
  ASSERT_TRUE(duo.Player(device).Tap(FRIENDS_BUTTON));
  duo.WaitUntil([&] { return duo.Visible(device, FRIENDS) && !Loading(duo, device); }, "the friends screen");
}

// The teamed-up popup that a pairing shows over the friends screen.
void DismissPopup(LobbyDuo& duo, int device) {
  // With no popup up this does nothing, so callers need not know whether the pairing raised one.
  if (duo.Visible(device, POPUP_CONTENT))
    ASSERT_TRUE(duo.Player(device).Tap(std::string(POPUP_CONTENT) + "/MainButton"));
}

// The pictures of the reward: on the button, and in the reveal.
std::pair<std::string, std::string> RewardPicture(LobbyDuo& duo, int device = 0) {
  return duo.On(device, [&] {
    const auto& button = *duo.Screens(device).FriendsScreenRef()->_rewardButton;
    return std::pair(button._carImage->SpriteName(), button._rewardScreen->_carImage->SpriteName());
  });
}

// An empty string stands for no pairing, so a wait can compare the result with a device's code or
// test it for being empty.
std::string MateOf(LobbyDuo& duo, int device) {
  auto& pairing = duo.Record(device).pairedWith;
  return pairing ? pairing->mateShortId : "";
}

// The paired owner and guest play a run past the tutorial until the car dies, and go back to the lobby; the
// run's score.
int PlayARunToTheEnd(LobbyDuo& duo, int owner, int guest) {
  for (int device : {owner, guest})
    duo.On(device, [&] {
      duo.Screens(device).HideAllScreens();
      // Both records of the tutorial are set on both devices before either presses play, so that
      // neither is led through it.
      PlayersManager::Instance().SetHasPlayedTutorial();
      UserDataManager::UserPlayedTutorial();
    });
  duo.harness->StepFor(0.5);
  // EXPECT rather than ASSERT, here and below: ASSERT returns without a value, which a function
  // returning int does not allow. The stepping between the two taps lets the owner's press take
  // effect before the guest presses the same button.
  EXPECT_TRUE(duo.Player(owner).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.3);
  EXPECT_TRUE(duo.Player(guest).Tap(MAIN_BUTTON));
  duo.WaitUntil([&] { return duo.Run(owner)->Playing() && duo.Run(guest)->Playing(); }, "both playing");
  duo.harness->StepFor(4);
  // Asked once both are playing; the damage is dealt and the score read on the driver's device.
  const int driver = duo.Players(owner).IsLocalPlayerDriver() ? owner : guest;
  duo.On(driver, [] {
    platform::Device::Current().GetEngine().FindObjectOfType<CarController>()->GetComponent<CarHealth>()->TakeDamage(3);
  });
  for (int device : {owner, guest})
    duo.WaitUntil([&] { return duo.Visible(device, DEATH_SCREEN); }, "the death screen");
  // Read while the death screen is still up, before the taps that leave the run.
  const int score =
      duo.On(driver, [&] { return duo.Run(driver)->GetComponent<GameplayRealtimeData>()->GetCurrentGameScore(); });
  for (int device : {owner, guest}) {
    EXPECT_TRUE(duo.Player(device).Tap(std::string(DEATH_SCREEN) + "/FadingContent/ReturnLobbyButton"));
    duo.WaitInLobby(device);
  }
  return score;
}

TEST(FriendsScreenTest, LatestMatesComeFirstWithTheirDuoScoresAndTheRowsJoinAndQuit) {
  LobbyDuo duo(3);
  const int a = 0, b = 1, c = 2;
  for (int device : {a, b, c}) duo.WaitInLobby(device);
  duo.PairByCode(b, a);
  const int score = PlayARunToTheEnd(duo, a, b);
  EXPECT_GT(score, 0);

  OpenFriends(duo, a);
  ASSERT_TRUE(duo.Player(a).TypeInto(FRIEND_CODE_FIELD, duo.Code(c)));
  ASSERT_TRUE(duo.Player(a).Tap(ADD_BUTTON));
  duo.WaitUntil([&] { return MateOf(duo, a) == duo.Code(c) && duo.Players(a).IsMateConnected(); }, "A with C");
  // The list is rebuilt after the pairing, so the wait is for both rows and the end of loading,
  // not just for the new mate.
  duo.WaitUntil([&] { return Rows(duo, a).size() == 2 && !Loading(duo, a); }, "A's two friends");
  // C was paired last and is the current mate, so it is row 0, in bold with QUIT. It has no run
  // with A, hence the "-". B moves down to row 1 with JOIN and the score of the run just played.
  auto rows = Rows(duo, a);
  EXPECT_TRUE(rows[0].name.starts_with("<b>") && rows[0].name.ends_with("</b>")) << rows[0].name;
  EXPECT_EQ(rows[0].score, "-");
  EXPECT_FALSE(rows[0].newBadge);
  EXPECT_EQ(rows[0].button, "QUIT");
  EXPECT_EQ(rows[1].score, std::to_string(score)) << "the duo's run";
  EXPECT_FALSE(rows[1].newBadge);
  EXPECT_EQ(rows[1].button, "JOIN");

  // C never paired with A from its own device and has no run with A.
  OpenFriends(duo, c);
  auto cRows = Rows(duo, c);
  ASSERT_EQ(cRows.size(), 1u);
  EXPECT_TRUE(cRows[0].newBadge);
  EXPECT_EQ(cRows[0].button, "QUIT");

  DismissPopup(duo, a);
  // rows still holds the listing from before the join, where B is row 1. Joining puts B on top, so
  // later steps read Rows again instead of using these entries.
  ASSERT_TRUE(duo.Player(a).Tap(rows[1].path + "/RowButton"));
  duo.WaitUntil([&] { return MateOf(duo, a) == duo.Code(b) && duo.Players(a).IsMateConnected(); }, "A back with B");
  // Joining B ends the pairing on C's side as well.
  EXPECT_EQ(MateOf(duo, c), "");
  duo.WaitUntil([&] { return !Loading(duo, a) && !Rows(duo, a).empty() && Rows(duo, a)[0].button == "QUIT"; },
                "B's row on top as the mate");
  DismissPopup(duo, a);
  ASSERT_TRUE(duo.Player(a).Tap(Rows(duo, a)[0].path + "/RowButton"));
  duo.WaitUntil([&] { return MateOf(duo, a).empty() && !Loading(duo, a); }, "A alone");
  // Quitting leaves no row marked as the mate.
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
  // A fourth show, this time left open, so that the kick finds the screen up.
  OpenFriends(duo, 0);
  duo.On(1, [&] { duo.Screens(1).HideAllScreens(); });
  // Counted after OpenFriends has seen loading end, so this show's own fetch is already included.
  // With four shows so far, one rebuild gives before + 1, while a handler left behind by each show
  // would give before + 4.
  const int before = duo.CallsOf("GetFriends");
  ASSERT_TRUE(duo.Player(1).Tap(MATE_PROFILE));
  duo.harness->StepFor(0.1);
  ASSERT_TRUE(duo.Player(1).Tap(KICK_BUTTON));
  duo.WaitUntil([&] { return MateOf(duo, 0).empty(); }, "A kicked");
  // Gives surplus rebuilds time to make their calls before the count is compared.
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
  // The unchanged count shows that one's own code is turned down on the device, without asking the
  // server. The button itself stays usable, so the refusal comes at the tap.
  EXPECT_EQ(duo.CallsOf("RequirePairing"), before);
}

TEST(FriendsScreenTest, TheIncentivesFollowTheNumberOfFriends) {
  // Static, so the lambdas below can read it without a capture and each call of the function sees
  // the value set for the current case.
  static int friendCount = 0;
  LobbyDuo duo(1, {}, 1, [](platform::sim::HarnessConfig& config) {
    config.installBackend = [](platform::backend::BackendServer& server) {
      cloud::RegisterCloudFunctions(server);
      // Registered after the stock functions, so that this GetFriends is the one that answers; the
      // others keep working.
      server.RegisterFunction("GetFriends", [](platform::backend::FunctionContext&) -> std::optional<platform::Json> {
        platform::Json friends = platform::Json::array();
        // Codes start at 10 so that they all have six characters: with ten friends, i runs from 0
        // to 9 and gives CODE10 to CODE19.
        for (int i = 0; i < friendCount; ++i)
          friends.push_back({{"FriendPlayFabId", "id" + std::to_string(i)},
                             {"Tags", {"CODE" + std::to_string(10 + i)}},
                             {"TitleDisplayName", "Friend" + std::to_string(i) + "#x"}});
        return friends;
      });
    };
  });
  duo.WaitInLobby(0);
  // With no friends both incentives show; at 9 the first is gone, and the tenth friend takes the
  // second away too. The cases 9 and 10 pin the second one's limit exactly, while the first one's
  // lies somewhere from 1 to 9.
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
  // The server sends "Friend0#x", and the row shows it without the part from the # on. The last
  // case left ten rows, so row 0 exists.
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
  // Needs a duo of four devices. Each added code replaces A's mate while the earlier ones stay in
  // its list of friends, so A ends up paired with device 3 and with three friends. Waiting for
  // each pairing before the next code keeps the requests from overlapping.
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
  // Shown once more, so that the reward button is set up with the third friend counted.
  OpenFriends(duo, 0);
  EXPECT_EQ(duo.Player(0).TextOf(REWARD_TEXT), "Press to\nobtain");
  EXPECT_EQ(RewardPicture(duo).first, "CarIcon_08_Blue") << "a catalog car shows its blue icon";
  ASSERT_TRUE(duo.Player(0).Tap(REWARD_BUTTON));
  duo.WaitUntil([&] { return duo.Visible(0, REVEAL) && !Loading(duo, 0); }, "the reveal");
  EXPECT_EQ(RewardPicture(duo).second, "CarIcon_08_Blue");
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
                                // The throw makes the claim fail with this code on the client,
                                // while pairing and progress still run on the stock functions.
                                throw platform::backend::BackendCallError(
                                    platform::backend::BackendErrorCode::RewardNotClaimable, "refused");
                              });
    };
  });
  PairThrice(duo);
  OpenFriends(duo, 0);
  ASSERT_TRUE(duo.Player(0).Tap(REWARD_BUTTON));
  duo.WaitUntil([&] { return !Loading(duo, 0); }, "the claim's end");
  // A reveal that came late would have appeared by the end of this second, so the checks below do
  // not pass merely by looking too early.
  duo.harness->StepFor(1);
  EXPECT_FALSE(duo.Visible(0, REVEAL));
  EXPECT_TRUE(duo.Visible(0, REWARD_BUTTON));
  EXPECT_EQ(duo.Player(0).TextOf(REWARD_TEXT), "Press to\nobtain");
  EXPECT_FALSE(duo.On(0, [] { return InventoryManager::Instance().DoesPlayerOwnItem("Car_08"); }));
}

// A file holding a PNG's signature and header: enough for the downloads to take it as a picture of that size.
std::filesystem::path PngFile(const std::string& name, std::uint32_t width, std::uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // The explicit length keeps the zero bytes, at which a plain literal would end. The chunk's
  // length of 13 covers two sides of four bytes each and the five bytes added after them.
  png += std::string("\0\0\0\x0dIHDR", 8);
  // Each side is written with its highest byte first, as PNG requires: 4096 becomes 00 00 10 00.
  for (std::uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((side >> shift) & 0xFF);
  png += std::string("\x08\x06\0\0\0", 5);
  png += std::string(4, '\0');
  // The process id keeps test processes that run at the same time and share the temporary
  // directory from writing over each other's files.
  auto file = std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "-" + name);
  // Binary mode keeps the signature's line-end bytes as they are. The stream is a temporary,
  // closed at the end of this statement, so the file is complete when its path is returned.
  std::ofstream(file, std::ios::binary) << png;
  return file;
}

// A reward outside the catalog comes with a picture address, downloaded once and kept; a picture that cannot be
// had is logged and leaves the one shown.
TEST(FriendsRewardPictureTest, APictureByAddressIsDownloadedOnceAndAFailureKeepsTheOneShown) {
  // Read anew at each GetFriendsRewardProgress call, so setting it before a show decides which
  // picture that show asks for.
  static std::string rewardUrl;
  LobbyDuo duo(1, {}, 1, [](platform::sim::HarnessConfig& config) {
    config.installBackend = [](platform::backend::BackendServer& server) {
      cloud::RegisterCloudFunctions(server);
      server.RegisterFunction("GetFriendsRewardProgress",
                              [](platform::backend::FunctionContext&) -> std::optional<platform::Json> {
                                // One friend of three and not yet claimed: the button stays on
                                // show with its picture, though it cannot be claimed.
                                return platform::Json{{"currentAmount", 1},
                                                      {"amount", 3},
                                                      {"itemId", "LimitedEditionCar"},
                                                      {"imageUrl", rewardUrl},
                                                      {"wasClaimed", false}};
                              });
    };
  });
  duo.WaitInLobby(0);
  const std::string good = "https://cdn.example/reward.png";
  duo.On(0, [&] {
    auto& images = platform::os::WebImages::Current();
    images.Serve(good, PngFile("reward.png", 3, 2));
    images.Serve("https://cdn.example/slow.png", PngFile("slow.png", 3, 2));
    images.Serve("https://cdn.example/huge.png", PngFile("huge.png", 4096, 4096));
    // Served like the others, so the failure expected for it below has to come from the kind of
    // address and not from a missing picture.
    images.Serve("file:///reward.png", PngFile("local.png", 3, 2));
  });
  const auto downloads = [&] { return duo.On(0, [] { return platform::os::WebImages::Current().Requested(); }); };

  rewardUrl = good;
  for (int show = 0; show < 2; ++show) {
    OpenFriends(duo, 0);
    duo.WaitUntil([&] { return RewardPicture(duo).first == good; }, "the downloaded picture");
  }
  // Two shows but one request: the second show used the picture already kept.
  EXPECT_EQ(downloads(), std::vector<std::string>{good});
  const auto [width, height] = duo.On(0, [&] {
    const auto& texture = *duo.Screens(0).FriendsScreenRef()->_rewardButton->_carImage->GetSprite()->texture;
    return std::pair(texture.Width(), texture.Height());
  });
  // The sides differ, so a width and height read in the wrong order would be noticed.
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);

  struct Case {
    const char* url;
    int frames;  // the download's length
    const char* error;
  };
  // The first address is not served at all, the second is served but too large, and the third
  // takes 3600 frames, a minute at 60 frames a second, against a limit of ten seconds. The last is
  // refused for its scheme.
  const Case failures[] = {
      {"https://cdn.example/missing.png", 1, "HTTP/1.1 404 Not Found"},
      {"https://cdn.example/huge.png", 1, "the picture is too large (4096x4096"},
      {"https://cdn.example/slow.png", 60 * 60, "no answer within 10 s"},
      {"file:///reward.png", 1, "not a web address"},
  };
  for (const auto& c : failures) {
    SCOPED_TRACE(c.url);
    rewardUrl = c.url;
    // Set before the screen is opened, since opening it starts the download.
    duo.On(0, [&] { platform::os::WebImages::Current().SetFrames(c.frames); });
    const std::string expected = std::string("Failed to fetch reward image from url: ") + c.url + ": " + c.error;
    const auto logged = [&] {
      for (const auto& entry : duo.Log(0).Entries())
        if (entry.type == platform::LogType::Error && entry.message.starts_with(expected)) return true;
      return false;
    };
    OpenFriends(duo, 0);
    // The limit of 12 leaves room for the slow download, whose failure is logged only after ten
    // seconds.
    duo.WaitUntil(logged, "the failure logged", 12);
    EXPECT_EQ(RewardPicture(duo).first, good);
  }
  // The good picture and the missing, huge and slow ones make four; failed downloads count as
  // requests too.
  EXPECT_EQ(downloads().size(), 4u) << "nothing fetched from an address that is not on the web";
}

}  // namespace
}  // namespace lobby::testing
