/*
 * Runs the cloud functions against the fixture's server and checks both what a player is answered
 * and what the server holds afterwards. A test logs players in, calls functions by name through
 * Execute, then looks behind the answer with the server's Inspect methods. Time is the fixture's
 * now, which tests move by hand to pass limits that depend on the clock. The table tests build a
 * new CloudFixture for each row, so pairings, attempts and balances do not carry over. An ordinary
 * "no" to a pairing arrives as a PairingResult inside a successful reply, while a refused call
 * carries an error string; Result and Refusal separate the two.
 */
#include <gtest/gtest.h>

#include "cloud/CloudFunctions.h"
#include "platform/backend/BackendData.h"
#include "platform/backend/BackendTestSupport.h"

namespace cloud {
namespace {

using platform::Json;
using platform::backend::BackendConfig;
using platform::backend::BackendData;
using Fixture = platform::backend::testing::ServerFixture;
using Player = Fixture::Player;

// The base builds the server from the config before the functions are registered on it, so a test
// that needs other limits has to pass them in here.
struct CloudFixture : Fixture {
  explicit CloudFixture(BackendConfig config = {}) : Fixture(config) { RegisterCloudFunctions(*server); }

  // Stores the version and the display name through the same calls a client makes, after the login
  // they depend on. An empty version or name skips its call, so the value stays unset instead of
  // being stored as an empty string.
  Player NewPlayer(const std::string& id, const std::string& version = "1.4.2", const std::string& name = "") {
    Player player = Login(id);
    if (!version.empty()) Ok("UpdateUserData", {{"Data", {{"ClientVersionNumber", version}}}}, player);
    if (!name.empty()) Ok("UpdateUserTitleDisplayName", {{"DisplayName", name}}, player);
    return player;
  }
  // The FunctionResult of a call that must succeed (null when it answers none).
  Json Result(const Player& player, const std::string& function, std::optional<Json> parameter = std::nullopt) {
    // Throwing ends the test at a failed setup call, such as a Divorce between two pairings,
    // instead of letting later checks fail for an unclear reason. The message names the function
    // and shows the whole reply.
    Json reply = Execute(player, function, std::move(parameter));
    if (reply["code"] != 200) throw std::runtime_error(function + " failed: " + reply.dump());
    return reply["data"].value("FunctionResult", Json());
  }
  // Makes the call for real: one that succeeds returns "" and still changes the server. The
  // currency table uses that empty string as its mark of success.
  std::string Refusal(const Player& player, const std::string& function, std::optional<Json> parameter = std::nullopt) {
    return Execute(player, function, std::move(parameter)).value("error", "");
  }
  // Takes both codes from the players, so the caller's claim about itself is right. The
  // PairingResult is not checked here; setup code that drops the answer relies on both players
  // being free and having equal versions.
  Json Pair(const Player& caller, const Player& mate) {
    return Result(caller, "RequirePairing", Json{{"callerShortId", caller.code}, {"mateShortId", mate.code}});
  }
};

// Walks through the answers of RequirePairing, one new server per row. Besides the answer it
// checks that a result other than 3 leaves the caller paired or unpaired as before, and that a 3
// is backed by a pairing record and a friendship on both sides.
TEST(CloudRequirePairing, EveryAnswer) {
  enum Setup { Fresh, MateOlder, MateNoVersion, AlreadyTogether, MateTaken, CallerTaken };
  struct Case {
    const char* what;
    Setup setup;
    // How the request names the two codes: "caller", "mate", "other", "lower", "long", "unknown", "none".
    const char* callerCode;
    // Uses the same words as callerCode; the lambda named code turns them into real codes once the
    // players exist.
    const char* mateCode;
    // As the rows show: 0 is a refusal on the caller's side, 1 a mate who has another partner, 2 a
    // mate code that leads to no possible mate, 3 a pairing that stands, 4 differing versions.
    int result;
    // True for results 3 and 4, whose PairingData is an object; for 0, 1 and 2 it is null.
    bool hasData;
  };
  const Case cases[] = {
      {"caller claims another code", Fresh, "mate", "mate", 0, false},
      {"caller code missing", Fresh, "none", "mate", 0, false},
      {"mate code missing", Fresh, "caller", "none", 2, false},
      {"mate code too long", Fresh, "caller", "long", 2, false},
      {"mate code unknown", Fresh, "caller", "unknown", 2, false},
      {"mate code is the caller's own", Fresh, "caller", "caller", 2, false},
      {"codes match exactly, not by case", Fresh, "caller", "lower", 2, false},
      {"versions differ", MateOlder, "caller", "mate", 4, true},
      {"a missing version counts as empty", MateNoVersion, "caller", "mate", 4, true},
      {"already paired together", AlreadyTogether, "caller", "mate", 3, true},
      {"mate paired with someone else", MateTaken, "caller", "mate", 1, false},
      {"caller paired with someone else", CallerTaken, "caller", "mate", 0, false},
      {"both free", Fresh, "caller", "mate", 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CloudFixture f;
    Player caller = f.NewPlayer("caller", "1.4.2", "Cal#");
    // MateNoVersion hands NewPlayer an empty version, so nothing is stored for the mate. The row
    // then expects the same 4 as for the older 1.3.0.
    Player mate = f.NewPlayer("mate", c.setup == MateOlder ? "1.3.0" : c.setup == MateNoVersion ? "" : "1.4.2", "Max#");
    Player other = f.NewPlayer("other");
    // The same pair asks twice in this setup. The second request has to answer 3 again with the
    // same owner and guest, so repeating a request that already succeeded does no harm.
    if (c.setup == AlreadyTogether) f.Pair(caller, mate);
    if (c.setup == MateTaken) f.Pair(other, mate);
    // Here the caller has a pairing before the tested call. That is why the check further down
    // compares with the earlier state and does not simply expect no pairing.
    if (c.setup == CallerTaken) f.Pair(caller, other);
    auto code = [&](const std::string& which) -> Json {
      if (which == "caller") return caller.code;
      if (which == "mate") return mate.code;
      if (which == "lower") {
        std::string lower = mate.code;
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(ch));
        // A code without letters is unchanged by lowering and would match the mate after all, so a
        // different lower-case code stands in for it.
        return lower == mate.code ? Json("zzzzzz") : Json(lower);
      }
      // Begins with the mate's valid code, so a lookup that cut the input to the usual length
      // would find the mate and fail the row.
      if (which == "long") return mate.code + std::string(11, 'A');
      if (which == "unknown") return "ZZZZZZ";
      return nullptr;
    };
    Json parameter = Json::object();
    // For "none" the key is left out altogether; it is not sent as null.
    if (std::string(c.callerCode) != "none") parameter["callerShortId"] = code(c.callerCode);
    if (std::string(c.mateCode) != "none") parameter["mateShortId"] = code(c.mateCode);
    // Read before the call, because a refused request must not create a pairing or remove an
    // existing one.
    auto before = f.server->InspectPairing(caller.id);
    Json answer = f.Result(caller, "RequirePairing", parameter);
    EXPECT_EQ(answer["PairingResult"], c.result);
    EXPECT_EQ(!answer["PairingData"].is_null(), c.hasData);
    if (c.result != 3) {
      EXPECT_EQ(f.server->InspectPairing(caller.id).has_value(), before.has_value());
      continue;
    }
    // The mate, owner of the typed code, owns the room; the answer is the caller's side.
    auto pairing = f.server->InspectPairing(caller.id);
    ASSERT_TRUE(pairing);
    // Ownership follows the code that was typed, not who sent the request: the caller is the
    // guest, and its own view below has isLocalPlayerRoomOwner false.
    EXPECT_EQ(pairing->owner, mate.id);
    EXPECT_EQ(pairing->guest, caller.id);
    EXPECT_EQ(answer["PairingData"], (Json{{"mateDisplayName", "Max#"},
                                           {"mateShortId", mate.code},
                                           {"matePlayFabId", mate.id},
                                           {"isLocalPlayerRoomOwner", false},
                                           {"clientVersion", "1.4.2"}}));
    // Comparing whole lists also catches a second entry, which matters in the AlreadyTogether row,
    // where the same two players are paired twice.
    EXPECT_EQ(f.server->InspectFriends(caller.id), std::vector<std::string>{mate.id});
    EXPECT_EQ(f.server->InspectFriends(mate.id), std::vector<std::string>{caller.id});
  }
}

TEST(CloudRequirePairing, VersionMismatchTellsTheCallerOnlyWhatItsPopupShows) {
  CloudFixture f;
  Player caller = f.NewPlayer("caller", "1.4.2");
  Player mate = f.NewPlayer("mate", "1.5.0", "Max#");
  Json answer = f.Pair(caller, mate);
  EXPECT_EQ(answer["PairingResult"], 4);
  // The whole object is compared, so an added field such as the mate's id or short code would fail
  // the test. The version shown is the mate's 1.5.0, not the caller's 1.4.2.
  EXPECT_EQ(answer["PairingData"], (Json{{"mateDisplayName", "Max#"}, {"clientVersion", "1.5.0"}}));
  EXPECT_FALSE(f.server->InspectPairing(caller.id));
}

// Ten attempts are allowed within a minute, counted for each player separately. Time moves only
// through now, so the steps below can hit the edge of the window exactly.
TEST(CloudRequirePairing, AttemptsAreLimitedPerPlayerOnTheServersClock) {
  CloudFixture f;
  Player guesser = f.NewPlayer("guesser");
  Player other = f.NewPlayer("other");
  Player mate = f.NewPlayer("mate");
  auto guess = [&](const Player& player, const std::string& code) {
    return f.Execute(player, "RequirePairing", Json{{"callerShortId", player.code}, {"mateShortId", code}});
  };
  for (int attempt = 0; attempt < 10; ++attempt) {
    // Moving the clock before each attempt puts the ten at seconds 1 to 10, so they leave the
    // window one by one and not all together.
    f.now += 1;
    EXPECT_EQ(guess(guesser, "ZZZZZZ")["data"]["FunctionResult"]["PairingResult"], 2) << attempt;
  }
  // The eleventh attempt comes at second 10, with ten already counted. It is an error with code
  // 429, not a PairingResult, so it says nothing about the code that was tried.
  Json refused = guess(guesser, "ZZZZZZ");
  EXPECT_EQ(refused["error"], "PairingAttemptLimitReached");
  EXPECT_EQ(refused["code"], 429);
  // Not even the right code gets through while the limit holds; other players are not held back.
  EXPECT_EQ(guess(guesser, mate.code).value("error", ""), "PairingAttemptLimitReached");
  // The refusal has to come before any pairing is made, since the previous call carried a code
  // that would have worked.
  EXPECT_FALSE(f.server->InspectPairing(guesser.id));
  EXPECT_EQ(guess(other, "ZZZZZZ")["data"]["FunctionResult"]["PairingResult"], 2);
  // A minute after the first attempt, one more is allowed, and only one.
  f.now += 51;
  // It is now second 61: the attempt of second 1 is 60 s old and drops out, while that of second 2
  // is 59 s old and still counts. This call takes the one free place. Had the two refused calls at
  // second 10 counted as attempts, it would be refused as well.
  EXPECT_EQ(f.Pair(guesser, mate)["PairingResult"], 3);
  EXPECT_EQ(guess(guesser, mate.code).value("error", ""), "PairingAttemptLimitReached");
}

TEST(CloudRequirePairing, TwoCallersForOneMateGetOneSuccess) {
  CloudFixture f;
  Player mate = f.NewPlayer("mate");
  Player first = f.NewPlayer("first");
  Player second = f.NewPlayer("second");
  EXPECT_EQ(f.Pair(first, mate)["PairingResult"], 3);
  // The second caller learns that the mate is taken, and the first pairing is not replaced.
  EXPECT_EQ(f.Pair(second, mate)["PairingResult"], 1);
  // A code of the wrong type, or no parameter at all, is an error. A key that is merely absent
  // gets an ordinary answer instead, as the table above shows with 0 and 2.
  EXPECT_EQ(f.Refusal(first, "RequirePairing", Json{{"callerShortId", 5}}), "InvalidParams");
  EXPECT_EQ(f.Refusal(first, "RequirePairing"), "InvalidParams");
}

// Both function names must behave alike, so the whole sequence runs once for each on a new server.
// The owner makes the first call and the former guest the second.
TEST(CloudPairing, DivorceClearsBothRecordsAndKeepsFriends) {
  for (const char* function : {"Divorce", "KickPlayer"}) {
    SCOPED_TRACE(function);
    CloudFixture f;
    Player a = f.NewPlayer("a");
    Player b = f.NewPlayer("b");
    f.Pair(a, b);
    // The typed code belonged to b, so b is the owner; its view names a as the mate, the mirror
    // image of what the caller is told.
    Json seenByOwner = f.Result(b, "GetPairingData");
    EXPECT_EQ(seenByOwner["matePlayFabId"], a.id);
    EXPECT_TRUE(seenByOwner["isLocalPlayerRoomOwner"].get<bool>());
    EXPECT_EQ(f.Result(a, "GetPlayfabUserData")["pairedWith"]["mateShortId"], b.code);

    EXPECT_EQ(f.Result(b, function), Json::object());
    EXPECT_FALSE(f.server->InspectPairing(a.id));
    EXPECT_FALSE(f.server->InspectPairing(b.id));
    // Without a pairing the reply has no FunctionResult key at all, which is what Result turns
    // into null.
    EXPECT_FALSE(f.Execute(a, "GetPairingData")["data"].contains("FunctionResult"));
    EXPECT_TRUE(f.Result(a, "GetPlayfabUserData")["pairedWith"].is_null());
    // By now a has no pairing, as b's call cleared both sides. Calling again still succeeds with
    // an empty object, so either partner may call late or twice.
    EXPECT_EQ(f.Result(a, function), Json::object());
    EXPECT_EQ(f.server->InspectFriends(a.id), std::vector<std::string>{b.id});
    // Re-pairing keeps one friendship, not two.
    EXPECT_EQ(f.Pair(a, b)["PairingResult"], 3);
    EXPECT_EQ(f.server->InspectFriends(b.id).size(), 1u);
  }
}

TEST(CloudRecord, FetchGivesTheRecordInItsMemberOrder) {
  CloudFixture f;
  Player a = f.NewPlayer("a");
  Json record = f.Result(a, "GetPlayfabUserData");
  std::vector<std::string> members;
  for (const auto& [key, value] : record.items()) members.push_back(key);
  // The expected order is not alphabetical, so it can hold only if Json keeps its members in the
  // order they were added.
  EXPECT_EQ(members, (std::vector<std::string>{"hasPlayedTutorial", "staleInAppRating", "language", "shortId",
                                               "pairedWith", "hasObtainedFriendsReward"}));
  EXPECT_EQ(record["shortId"], a.code);
  EXPECT_EQ(record["language"], "");
}

// Each row uploads twice: first to bring the record to its stored state, then the upload under
// test. The stored values must therefore be ones that a fresh record accepts from a client.
TEST(CloudRecord, UploadTakesOnlyClientFieldsAndOnlyOneWay) {
  struct Case {
    const char* what;
    Json stored;
    Json upload;
    // Lists only the members the row cares about; the others are not compared, apart from shortId,
    // which is checked after every row.
    Json expected;
  };
  const Case cases[] = {
      {"tutorial set", {{"hasPlayedTutorial", false}}, {{"hasPlayedTutorial", true}}, {{"hasPlayedTutorial", true}}},
      {"tutorial never cleared",
       {{"hasPlayedTutorial", true}},
       {{"hasPlayedTutorial", false}},
       {{"hasPlayedTutorial", true}}},
      {"rating rises", {{"staleInAppRating", 1}}, {{"staleInAppRating", 2}}, {{"staleInAppRating", 2}}},
      {"late lower rating kept out", {{"staleInAppRating", 3}}, {{"staleInAppRating", 1}}, {{"staleInAppRating", 3}}},
      {"rating capped", {{"staleInAppRating", 0}}, {{"staleInAppRating", 5000}}, {{"staleInAppRating", 1000}}},
      {"language taken", {{"language", "en"}}, {{"language", "fr"}}, {{"language", "fr"}}},
      {"empty language ignored", {{"language", "en"}}, {{"language", ""}}, {{"language", "en"}}},
      {"malformed language ignored", {{"language", "en"}}, {{"language", "<b>x</b>"}}, {{"language", "en"}}},
      {"server fields ignored",
       Json::object(),
       {{"shortId", "AAAAAA"},
        {"hasObtainedFriendsReward", true},
        {"pairedWith", {{"mateShortId", "BBBBBB"}, {"matePlayFabId", "X"}}},
        {"unknown", 1}},
       {{"hasObtainedFriendsReward", false}, {"pairedWith", nullptr}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CloudFixture f;
    Player a = f.NewPlayer("a");
    Json first = f.Result(a, "GetPlayfabUserData");
    for (auto& [key, value] : c.stored.items()) first[key] = value;
    f.Result(a, "SetPlayfabUserData", first);
    // The record is fetched again and changed in place, so the upload carries all its members, the
    // server's own included, and not just the changed ones.
    Json upload = f.Result(a, "GetPlayfabUserData");
    for (auto& [key, value] : c.upload.items()) upload[key] = value;
    EXPECT_EQ(f.Result(a, "SetPlayfabUserData", upload), Json::object());
    Json after = f.Result(a, "GetPlayfabUserData");
    for (auto& [key, value] : c.expected.items()) EXPECT_EQ(after[key], value) << key;
    // Holds for the last row too, where the upload claimed the code AAAAAA.
    EXPECT_EQ(after["shortId"], a.code);
  }
  CloudFixture f;
  Player a = f.NewPlayer("a");
  // A value of the wrong type refuses the upload, unlike the malformed language above, which is a
  // string and is passed over while the call succeeds.
  EXPECT_EQ(f.Refusal(a, "SetPlayfabUserData", Json{{"hasPlayedTutorial", "yes"}}), "InvalidParams");
  EXPECT_EQ(f.Refusal(a, "SetPlayfabUserData"), "InvalidParams");
}

TEST(CloudFriends, ListedNewestFirstWithTheirCodes) {
  CloudFixture f;
  Player a = f.NewPlayer("a");
  Player b = f.NewPlayer("b", "1.4.2", "Bea#");
  Player c = f.NewPlayer("c");
  EXPECT_EQ(f.Result(a, "GetFriends"), Json::array());
  f.Pair(a, b);
  // A player has one partner at a time, so a must leave b before pairing with c; the friendship
  // with b remains.
  f.Result(a, "Divorce");
  // Gives the two friendships different times, without which newest first would not be defined.
  f.now += 10;
  f.Pair(a, c);
  Json friends = f.Result(a, "GetFriends");
  ASSERT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends[0]["FriendPlayFabId"], c.id);
  // The friend's short code travels in Tags, and Username is present but null. Comparing the whole
  // object pins both.
  EXPECT_EQ(friends[1], (Json{{"FriendPlayFabId", b.id},
                              {"Tags", {b.code}},
                              {"TitleDisplayName", "Bea#"},
                              {"Username", nullptr},
                              {"Profile", {{"PlayerId", b.id}, {"DisplayName", "Bea#"}}}}));
}

// The reward needs three different friends and is paid once. Friendships outlast a divorce, so the
// test can collect them one mate after another.
TEST(CloudFriendsReward, ClaimedOnceAndOnlyWhenEarned) {
  CloudFixture f;
  Player a = f.NewPlayer("a");
  std::vector<Player> mates;
  for (int i = 0; i < 3; ++i) mates.push_back(f.NewPlayer("mate" + std::to_string(i)));
  auto progress = [&] { return f.Result(a, "GetFriendsRewardProgress"); };
  EXPECT_EQ(progress(), (Json{{"currentAmount", 0},
                              {"amount", 3},
                              {"itemId", BackendData::ItemIdFor("Car_08")},
                              {"imageUrl", ""},
                              {"wasClaimed", false}}));
  for (int i = 0; i < 3; ++i) {
    // Tried with 0, 1 and 2 friends, so the last refusal is one short of the needed 3.
    EXPECT_EQ(f.Refusal(a, "ClaimFriendsReward"), "RewardNotClaimable") << i << " friends";
    f.Pair(a, mates[static_cast<std::size_t>(i)]);
    f.Result(a, "Divorce");
  }
  EXPECT_EQ(progress()["currentAmount"], 3);
  EXPECT_EQ(f.Result(a, "ClaimFriendsReward"), (Json{{"granted", true}, {"itemId", BackendData::ItemIdFor("Car_08")}}));
  EXPECT_EQ(f.server->InspectBalance(a.id, "Car_08"), 1);
  EXPECT_TRUE(progress()["wasClaimed"].get<bool>());
  EXPECT_TRUE(f.Result(a, "GetPlayfabUserData")["hasObtainedFriendsReward"].get<bool>());
  EXPECT_EQ(f.Refusal(a, "ClaimFriendsReward"), "RewardNotClaimable");
  // The refused second claim must leave the balance at 1, not merely report an error.
  EXPECT_EQ(f.server->InspectBalance(a.id, "Car_08"), 1);
}

// Sends each amount to AddSoftCurrency and to GameFinished, which must accept and refuse the same
// values. Whole numbers from 1 to 5000 pass, also when written as 5000.0. The largest unsigned
// 64-bit value is included because it would turn into -1 if read as signed.
TEST(CloudCurrency, GrantsStayWithinTheirBounds) {
  struct Case {
    Json amount;
    const char* error;
  };
  const Case cases[] = {
      {1, ""},
      {5000, ""},
      {5000.0, ""},
      {0, "InvalidCurrencyAmount"},
      {-5, "InvalidCurrencyAmount"},
      {1.5, "InvalidCurrencyAmount"},
      {5001, "InvalidCurrencyAmount"},
      {"10", "InvalidCurrencyAmount"},
      {18446744073709551615ull, "InvalidCurrencyAmount"},
      {nullptr, "InvalidParams"},
  };
  for (const auto& c : cases) {
    CloudFixture f;
    Player a = f.NewPlayer("a");
    Json parameter = Json::object();
    // A null amount stands for leaving the key out, which is InvalidParams and not
    // InvalidCurrencyAmount.
    if (!c.amount.is_null()) parameter["softCurrency"] = c.amount;
    EXPECT_EQ(f.Refusal(a, "AddSoftCurrency", parameter), c.error) << c.amount.dump();
    EXPECT_EQ(f.Refusal(a, "GameFinished", parameter), c.error) << c.amount.dump();
    std::int64_t expected = std::string(c.error).empty() ? c.amount.get<std::int64_t>() : 0;
    // Both calls have run by now, yet the balance is the amount once: for 5000 it is 5000, not
    // 10000. AddSoftCurrency credits it, and GameFinished accepts the amount without adding to the
    // balance.
    EXPECT_EQ(f.server->InspectBalance(a.id, "Soft Currency"), expected) << c.amount.dump();
  }
}

TEST(CloudCurrency, DailyAndBalanceCapsAndHardCurrencySwitch) {
  BackendConfig config;
  // Just above the 50000 that ten full grants give, so the daily limit is met first and the
  // balance limit can be reached the next day with 2000 more.
  config.maxBalance = 52000;
  // The clock jumps by more than a day below, and the player's login has to outlive that jump.
  config.ticketLifetime = 3 * 24 * 3600;
  CloudFixture f(config);
  Player a = f.NewPlayer("a");
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(f.Result(a, "AddSoftCurrency", Json{{"softCurrency", 5000}})["balance"], 5000 * (i + 1));
  // The balance could still take 1 more, as 50001 is under 52000, so this refusal comes from the
  // daily limit alone.
  EXPECT_EQ(f.Refusal(a, "AddSoftCurrency", Json{{"softCurrency", 1}}), "CurrencyGrantLimitReached");
  f.now += 24 * 3600 + 1;
  // 50000 + 2001 is one over the cap and is refused whole, not trimmed to fit; 2000 lands exactly
  // on 52000 and passes.
  EXPECT_EQ(f.Refusal(a, "AddSoftCurrency", Json{{"softCurrency", 2001}}), "CurrencyBalanceLimit");
  EXPECT_EQ(f.Result(a, "AddSoftCurrency", Json{{"softCurrency", 2000}})["balance"], 52000);
  // With the default config a client may not grant itself hard currency, whatever the amount.
  EXPECT_EQ(f.Refusal(a, "AddHardCurrency", Json{{"hardCurrency", 5}}), "NotAuthorized");
  EXPECT_EQ(f.server->InspectBalance(a.id, "Hard Currency"), 0);

  BackendConfig open;
  open.allowClientHardCurrencyGrant = true;
  CloudFixture g(open);
  Player b = g.NewPlayer("b");
  // One over the cap of 100 per call. It takes nothing from the allowance, since five grants of
  // 100 still go through after it.
  EXPECT_EQ(g.Refusal(b, "AddHardCurrency", Json{{"hardCurrency", 101}}), "InvalidCurrencyAmount");
  for (int i = 0; i < 5; ++i) g.Result(b, "AddHardCurrency", Json{{"hardCurrency", 100}});
  EXPECT_EQ(g.Refusal(b, "AddHardCurrency", Json{{"hardCurrency", 1}}), "CurrencyGrantLimitReached");
  EXPECT_EQ(g.server->InspectBalance(b.id, "Hard Currency"), 500);
}

// Checks that a redeemed chest pays out, stores its pity value and leaves the queue, in one call.
// The pity starts at 3, so a row that redeems nothing must still show 3.
TEST(CloudRedeemPendingReward, CreditsTheStoredChestOnceStoresItsPityAndClearsIt) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    std::int64_t coins;
    const char* pity;
    bool redeemed;
  };
  // Written without spaces because the test compares the returned reward's dump with this text
  // character by character, member order included.
  const std::string coins = R"({"_rewardType":"SoftCurrency","_rewardResults":["Common","Rare","Rare","Epic"],)"
                            R"("_rewardQuantity":150,"_newPityProgression":0})";
  const std::string sticker = R"({"_rewardType":"Sticker","_rewardResults":["Common","Common","Common","Common"],)"
                              R"("_rewardQuantity":2,"_newPityProgression":7})";
  const Case cases[] = {
      {"no chest ever stored", std::nullopt, 0, "3", false},
      {"the queue holds null", "null", 0, "3", false},
      {"a chest of coins", coins, 150, "0", true},
      {"a chest of stickers credits nothing", sticker, 0, "7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CloudFixture f;
    Player a = f.NewPlayer("a");
    f.server->StoreRawPlayerData(a.id, "playerRewardPityProgression", "3");
    // Without a stored value the key does not exist, which is a different case from a queue
    // holding the text null; both redeem nothing.
    if (c.stored) f.server->StoreRawPlayerData(a.id, "playerRewardQueue", *c.stored);
    Json result = f.Result(a, "RedeemPendingReward");
    EXPECT_EQ(result["reward"].is_null(), !c.redeemed);
    if (c.redeemed) EXPECT_EQ(result["reward"].dump(), *c.stored);
    EXPECT_EQ(f.server->InspectBalance(a.id, "Soft Currency"), c.coins);
    EXPECT_EQ(f.server->InspectPlayerData(a.id, "playerRewardPityProgression"), c.pity);
    // Clearing writes null into the queue and does not remove the key.
    if (c.redeemed) EXPECT_EQ(f.server->InspectPlayerData(a.id, "playerRewardQueue"), "null");

    EXPECT_TRUE(f.Result(a, "RedeemPendingReward")["reward"].is_null()) << "a second call redeems nothing";
    EXPECT_EQ(f.server->InspectBalance(a.id, "Soft Currency"), c.coins);
  }
}

// A chest that cannot be credited must stay as it was, so the player does not lose it. The first
// chest holds 5001 coins, one above what a single call may credit.
TEST(CloudRedeemPendingReward, ARefusedCreditLeavesTheChestStored) {
  struct Case {
    const char* what;
    std::string stored;
    const char* error;
  };
  const Case cases[] = {
      {"beyond the per-call cap",
       R"({"_rewardType":"SoftCurrency","_rewardResults":["Common","Common","Common","Common"],)"
       R"("_rewardQuantity":5001,"_newPityProgression":4})",
       "InvalidCurrencyAmount"},
      {"an unreadable chest", R"({"_rewardType":"Gold"})", "InvalidParams"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CloudFixture f;
    Player a = f.NewPlayer("a");
    f.server->StoreRawPlayerData(a.id, "playerRewardQueue", c.stored);
    EXPECT_EQ(f.Refusal(a, "RedeemPendingReward"), c.error);
    EXPECT_EQ(f.server->InspectPlayerData(a.id, "playerRewardQueue"), c.stored);
    // No pity was stored beforehand, so any value found here would mean that half of the
    // redemption had been carried out.
    EXPECT_FALSE(f.server->InspectPlayerData(a.id, "playerRewardPityProgression").has_value());
    EXPECT_EQ(f.server->InspectBalance(a.id, "Soft Currency"), 0);
  }
}

}  // namespace
}  // namespace cloud
