/*
 * Exercises the asynchronous player-data and title-data calls on a signed-in device and compares
 * what they return with the raw text held by the backend. Run starts a call on the device and
 * steps the harness until its task ends, so a test reads like synchronous code. Reads of missing
 * keys give neutral values, while malformed data and backend failures surface as
 * QyrPlayFabAPI::Error with a message that names the method.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "online/QyrPlayFabAPI.h"
#include "platform/backend/EmbeddedBackend.h"
#include "progression/PlayerProgression.h"
#include "progression/RewardData.h"

namespace online::testing {
namespace {

using Api = QyrPlayFabAPI::PlayerData;

struct ApiFixture : OnlineFixture {
  ApiFixture() : OnlineFixture(Config(1)) { player = SignIn(0); }
  // An Error from the call comes out of Run itself, which is why the tests can wrap Run in a try
  // block or EXPECT_THROW.
  template <class F>
  auto Run(F&& start) {
    auto task = On(0, std::forward<F>(start));
    return Await(harness, task);
  }
  std::optional<std::string> Stored(const std::string& key) {
    return harness.Backend().Server().InspectPlayerData(player, key);
  }
  std::string player;
};

TEST(QyrPlayFabAPITest, ANewAccountReadsEmptyValuesWithoutFailing) {
  ApiFixture f;
  // A missing number reads as 0, while missing objects read as an empty optional, so callers can
  // tell "no progression yet" from a stored one.
  EXPECT_EQ(f.Run([] { return Api::GetPlayerPityProgressionAsync(); }), 0);
  EXPECT_FALSE(f.Run([] { return Api::GetPlayerRewardQueueAsync(); }).has_value());
  EXPECT_FALSE(f.Run([] { return Api::GetPlayerLevelProgressionAsync(); }).has_value());
  EXPECT_FALSE(f.Run([] {
                  return QyrPlayFabAPI::TitleData::GetTitleDataAsync<std::optional<PlayerProgression>>(
                      "noSuchTitleKey");
                }).has_value());
}

TEST(QyrPlayFabAPITest, ValuesAreStoredInTheirFormsAndReadBack) {
  ApiFixture f;
  // Writing an empty optional does not remove the key: the text "null" is stored, and it reads
  // back the same way as a missing key.
  f.Run([] { return Api::SetPlayerRewardQueueAsync(std::nullopt); });
  EXPECT_EQ(f.Stored("playerRewardQueue"), "null");
  EXPECT_FALSE(f.Run([] { return Api::GetPlayerRewardQueueAsync(); }).has_value());

  f.Run([] { return Api::SetClientVersionNumberAsync("1.4.2"); });
  // The version string is stored as it stands; as JSON it would carry quotes around it.
  EXPECT_EQ(f.Stored("ClientVersionNumber"), "1.4.2");

  f.Run([] { return Api::SetPlayerPityProgressionAsync(7); });
  EXPECT_EQ(f.Stored("playerRewardPityProgression"), "7");
  EXPECT_EQ(f.Run([] { return Api::GetPlayerPityProgressionAsync(); }), 7);

  PlayerProgression progression;
  progression.CurrentLevel = 4;
  EXPECT_TRUE(f.Run([&] { return Api::SetPlayerLevelProgressionAsync(progression); }));
  EXPECT_EQ(f.Run([] { return Api::GetPlayerLevelProgressionAsync(); })->CurrentLevel, 4);
  int successLines = 0;
  for (const auto& entry : f.Log(0).Entries())
    successLines += entry.message == "QyrPlayFabAPI.PlayerData::SetPlayerDataAsync : Successfully updated player data";
  // One line for each write above: the queue, the version, the pity value and the level. The
  // comparison is on the whole message, so reads add nothing.
  EXPECT_EQ(successLines, 4);
}

TEST(QyrPlayFabAPITest, FailuresNameTheMethodAndTheKeyOrTheBackendReport) {
  ApiFixture f;
  // Stored behind the API's back: "many" is no JSON number, so the request succeeds and the
  // failure comes from parsing.
  f.harness.Backend().Server().StoreRawPlayerData(f.player, "playerRewardPityProgression", "many");
  try {
    f.Run([] { return Api::GetPlayerPityProgressionAsync(); });
    // Without this the test would pass silently when nothing is thrown.
    FAIL() << "no exception";
  } catch (const QyrPlayFabAPI::Error& error) {
    // rfind with position 0 tests for a prefix. The parser's own text after the last colon is left
    // open, because it may vary.
    EXPECT_EQ(std::string(error.what())
                  .rfind("QyrPlayFabAPI.PlayerData::GetUserDataAsync : Error parsing user data for key "
                         "playerRewardPityProgression: ",
                         0),
              0u)
        << error.what();
  }
  f.harness.Backend().Server().InjectFailure({.call = "UpdateUserData",
                                              .code = platform::backend::BackendErrorCode::InternalServerError,
                                              .message = "store down"});
  try {
    f.Run([] { return Api::SetPlayerPityProgressionAsync(1); });
    FAIL() << "no exception";
  } catch (const QyrPlayFabAPI::Error& error) {
    // Here the whole text is fixed: method, then the name of the error code, then the backend's
    // message.
    EXPECT_STREQ(error.what(),
                 "QyrPlayFabAPI.PlayerData::SetPlayerDataAsync : PlayFab error: InternalServerError: store down");
  }
  // Text that cannot be written as JSON is refused before anything is sent.
  f.harness.Backend().Server().SetCallLogEnabled(true);
  // The bytes 0xFF and 0xFE occur in no valid UTF-8 text, so the string cannot be serialised.
  EXPECT_THROW(f.Run([] { return Api::SetPlayerDataAsync<std::string>("note", std::string("\xff\xfe"), true); }),
               QyrPlayFabAPI::Error);
  EXPECT_TRUE(f.harness.Backend().Server().CallLog().empty());
}

}  // namespace
}  // namespace online::testing
