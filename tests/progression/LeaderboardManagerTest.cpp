/*
 * Drives the leaderboard manager on one signed-in device against an embedded backend, looking at
 * both sides: what the manager holds and what the backend has stored. Initialize reads the rivals
 * and the player's entries and merges them into one ranked list; later scores go in through
 * TryAddEntry and are merged once their write succeeds. Stored entries and injected read failures
 * must be in place before Initialize, and each offered score needs a Settle before its result is
 * checked. The board's version number shows how many merges took place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online/OnlineTestSupport.h"
#include "online/UserDataManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "progression/LeaderboardManager.h"
#include "progression/PlayFabLeaderboardDataProvider.h"

namespace {

using online::testing::Await;

constexpr const char* KEY = "playerLeaderboardEntries";

// Answers the rival read with nothing; the player's entries still come from the backend.
class NoRivals : public PlayFabLeaderboardDataProvider {
 public:
  // An empty optional counts as a failed fetch and is logged as an error, unlike a list that
  // merely has no rows.
  platform::Task<std::optional<MockLeaderboardEntries>> GetMockLeaderboardEntriesAsync() override {
    co_return std::nullopt;
  }
};

struct LeaderboardFixture : online::testing::OnlineFixture {
  LeaderboardFixture() : OnlineFixture(Config(1)) {
    id = SignIn(0);
    // Writes() counts from this log, so it has to be on before the first score is offered.
    Server().SetCallLogEnabled(true);
  }
  platform::backend::BackendServer& Server() { return harness.Backend().Server(); }
  LeaderboardManager& Board() {
    // Instance() is looked up inside On(0), so that it resolves in the context of device 0.
    return *On(0, [] { return &LeaderboardManager::Instance(); });
  }
  void Initialize(
      std::shared_ptr<ILeaderboardDataProvider> provider = std::make_shared<PlayFabLeaderboardDataProvider>()) {
    // The task is started on the device, then Await runs the harness until it is done.
    auto task = On(0, [&] { return Board().Initialize(provider); });
    Await(harness, task);
  }
  // Returns without waiting for the write, so two calls in a row leave two writes under way. The
  // duo key doubles as the mate's display name.
  void Offer(const std::string& duoKey, int score) {
    On(0, [&] {
      PlayerLeaderboardEntry entry;
      entry.Score = score;
      entry.Player2DisplayName = duoKey;
      Board().TryAddEntry(duoKey, entry);
    });
  }
  void Settle() { harness.StepFor(1); }
  // The manager's own view of a duo's best, which can differ from Stored() while a write is
  // pending. -1 means that it holds no entry.
  int Held(const std::string& duoKey) {
    auto held = On(0, [&] { return Board().TryGetBestScoreForDuo(duoKey); });
    return held ? held->Score : -1;
  }
  // A record that does not exist reads as an empty string, so a find() on it gives npos.
  std::string Stored() { return Server().InspectPlayerData(id, KEY).value_or(""); }
  int Writes() {
    int writes = 0;
    for (const auto& call : Server().CallLog())
      if (call.call == "UpdateUserData" && call.request.find(KEY) != std::string::npos) ++writes;
    return writes;
  }
  std::vector<int> Scores() {
    std::vector<int> scores;
    for (const auto& row : *Board().GetAllLeaderboardEntries()) scores.push_back(row.Score);
    return scores;
  }
  // Takes one or more Entry() strings joined by commas and wraps them in the record's outer
  // object. It replaces the backend's copy only; the manager sees it when it next reads.
  void StoreEntries(const std::string& entries) {
    Server().StoreRawPlayerData(id, KEY, R"({"leaderboardEntries":{)" + entries + "}}");
  }
  // An empty mate removes the pairing instead of storing a pairing with an empty code.
  void SetRecord(const std::string& shortId, const std::string& mate) {
    On(0, [&] {
      UserDataManager::userData->shortId = shortId;
      if (mate.empty()) {
        UserDataManager::userData->pairedWith.reset();
      } else {
        PairedWithData pairing;
        pairing.mateShortId = mate;
        UserDataManager::userData->pairedWith = pairing;
      }
    });
  }
  std::string id;
};

// Builds a single member of the entries object, the mate's code as key and no braces around it, so
// that several can be joined. It has no rank, since ranks are worked out when the board is merged.
std::string Entry(const std::string& mate, int score) {
  return "\"" + mate + R"(":{"player1DisplayName":"Me","player2DisplayName":")" + mate +
         R"(","isPlayerEntry":true,"score":)" + std::to_string(score) + R"(,"date":"2026-01-02T03:04:05Z"})";
}

TEST(LeaderboardManagerTest, StartUpRanksThePlayersDuosAmongTheRivals) {
  LeaderboardFixture f;
  // The rivals are given lowest first, so the descending order below must come from the manager's
  // sorting.
  f.Server().SetTitleData("mockLeaderboardEntries",
                          R"({"leaderboardEntries":[{"player1DisplayName":"Ann","score":200},)"
                          R"({"player1DisplayName":"Bea","score":52000}]})");
  f.StoreEntries(Entry("MATE01", 30000) + "," + Entry("MATE02", 4200) + "," + Entry("MATE03", 1500));
  f.Initialize();

  EXPECT_EQ(f.Scores(), (std::vector<int>{52000, 30000, 4200, 1500, 200}));
  const auto& rows = *f.Board().GetAllLeaderboardEntries();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Rank, static_cast<int>(i) + 1);
    // The player's three duos fall between the rivals at 52000 and 200, which puts them at indexes
    // 1 to 3.
    EXPECT_EQ(rows[i].IsPlayerEntry, i >= 1 && i <= 3) << i;
  }
  EXPECT_EQ(f.Board().GetLeaderboardVersion(), 2);

  struct Case {
    const char* shortId;
    const char* mate;
    int highScore;
  };
  // The last case gives 0 and does not fall back on the 30000 of another duo; the first gives 0
  // although entries are loaded.
  for (const Case& c : {Case{"", "", 0},                 // no record yet
                        Case{"MINE01", "", 30000},       // unpaired: the best of all duos
                        Case{"MINE01", "MATE02", 4200},  // the current duo's best
                        Case{"MINE01", "NEWONE", 0}}) {  // a mate never played with
    f.SetRecord(c.shortId, c.mate);
    EXPECT_EQ(f.On(0, [&] { return f.Board().GetCurrentHighScore(); }), c.highScore) << c.shortId << c.mate;
  }
}

TEST(LeaderboardManagerTest, TheTitleDataHoldsTheTwentyRivals) {
  LeaderboardFixture f;
  f.Initialize();
  // By bracket these come to 1, 2, 3, 3, 5 and 6 rows, the counts that the bracket and panel tests
  // expect.
  EXPECT_EQ(f.Scores(), (std::vector<int>{52000, 43000, 32000, 28800, 23000, 21000, 17500, 15000, 12200, 9800,
                                          8500,  7600,  6900,  5600,  4100,  3400,  2500,  1600,  900,   200}));
}

TEST(LeaderboardManagerTest, WithoutRivalsOrEntriesTheBoardIsEmpty) {
  LeaderboardFixture f;
  f.Initialize(std::make_shared<NoRivals>());
  EXPECT_TRUE(f.Scores().empty());
  // The merge still takes place without rivals, so the version matches that of a normal start.
  EXPECT_EQ(f.Board().GetLeaderboardVersion(), 2);
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error,
                                "LeaderboardManager::FetchLeaderboardEntries : Error fetching leaderboard entries: "
                                "Failed to fetch mock leaderboard entries"));
}

TEST(LeaderboardManagerTest, AFailedReadOfTheEntriesLeavesThemEmptyAndTheBoardUnmerged) {
  LeaderboardFixture f;
  f.StoreEntries(Entry("MATE01", 30000));
  // The failure is tied to this key, so it hits the read of the player's entries.
  f.Server().InjectFailure({.call = "GetUserData", .dataKey = KEY, .message = "down"});
  f.Initialize();
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error,
                                "LeaderboardManager::FetchPlayerHighScores : Error fetching player high scores: "));
  EXPECT_EQ(f.Held("MATE01"), -1);
  // The rivals are missing too: a failed read of the entries skips the merge altogether.
  EXPECT_TRUE(f.Scores().empty());
  // Start-up counts as finished even after a failed read.
  EXPECT_TRUE(f.Board().IsInitialized());
}

TEST(LeaderboardManagerTest, OnlyAScoreAboveTheDuosBestIsStored) {
  LeaderboardFixture f;
  f.StoreEntries(Entry("MATE01", 5000));
  f.Initialize();
  const int version = f.Board().GetLeaderboardVersion();

  // Settling gives a write time to reach the backend, so a count of 0 means that none was sent.
  f.Offer("MATE01", 5000);
  f.Settle();
  EXPECT_EQ(f.Writes(), 0) << "a tie keeps the older entry";
  EXPECT_EQ(f.Board().GetLeaderboardVersion(), version);

  f.Offer("MATE01", 6000);
  f.Offer("NEWONE", 100);
  f.Settle();
  // Each improved score causes its own write and its own merge, hence also the version going up by
  // 2 below.
  EXPECT_EQ(f.Writes(), 2);
  EXPECT_EQ(f.Held("MATE01"), 6000);
  EXPECT_NE(f.Stored().find("\"NEWONE\""), std::string::npos) << f.Stored();
  EXPECT_NE(f.Stored().find("6000"), std::string::npos) << f.Stored();
  EXPECT_EQ(f.Stored().find("\"rank\""), std::string::npos) << "ranks are never stored";
  EXPECT_EQ(f.Board().GetLeaderboardVersion(), version + 2);
  const auto scores = f.Scores();
  EXPECT_NE(std::find(scores.begin(), scores.end(), 6000), scores.end());
  EXPECT_NE(std::find(scores.begin(), scores.end(), 100), scores.end());
}

TEST(LeaderboardManagerTest, AFailedWritePutsBackTheStoredBestButNeverOverALaterStoredOne) {
  LeaderboardFixture f;
  f.StoreEntries(Entry("MATE01", 500));
  f.Initialize();
  const int version = f.Board().GetLeaderboardVersion();

  // Alone, a failed 900 gives back the stored 500, and the next write of any duo stores 500 for it.
  f.Server().InjectFailure({.call = "UpdateUserData", .dataKey = KEY, .message = "refused", .times = 1});
  f.Offer("MATE01", 900);
  f.Settle();
  // A write carries the entries of every duo, so this one would save 900 for MATE01 if the refused
  // score were still held.
  f.Offer("NEWONE", 50);
  f.Settle();
  EXPECT_EQ(f.Held("MATE01"), 500);
  EXPECT_EQ(f.Held("NEWONE"), 50);
  EXPECT_NE(f.Stored().find("500"), std::string::npos) << f.Stored();
  EXPECT_EQ(f.Stored().find("900"), std::string::npos) << f.Stored();
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "refused"));
  EXPECT_EQ(f.Board().GetLeaderboardVersion(), version + 1) << "only the stored write merged";

  // A failed 900 followed by a stored 1000 keeps 1000, and a later write does not drop it.
  f.Server().InjectFailure({.call = "UpdateUserData", .dataKey = KEY, .message = "refused", .times = 1});
  f.Offer("MATE01", 900);
  // Offered before the refusal of 900 has been handled. Only the first write fails, so undoing it
  // must not put 500 back over the newer 1000.
  f.Offer("MATE01", 1000);
  f.Settle();
  EXPECT_EQ(f.Held("MATE01"), 1000);
  f.Offer("OTHER1", 70);
  f.Settle();
  EXPECT_EQ(f.Held("MATE01"), 1000);
  EXPECT_NE(f.Stored().find("1000"), std::string::npos) << f.Stored();

  // A failed first score with a new mate leaves no entry for it.
  f.Server().InjectFailure({.call = "UpdateUserData", .dataKey = KEY, .message = "refused", .times = 1});
  f.Offer("LOSTME", 300);
  f.Settle();
  // There was no earlier best to return to, so the entry is removed rather than kept at 300 or 0.
  EXPECT_EQ(f.Held("LOSTME"), -1);
}

// The player record's owner builds the entry of a finished run; the leaderboard takes it under the mate's code.
TEST(LeaderboardManagerTest, TakesTheEntryOfAFinishedRunUnderTheMatesCode) {
  LeaderboardFixture f;
  f.Initialize();
  // The pairing must be set before the score arrives, because the entry is filed under the mate
  // code found there.
  f.SetRecord("MINE01", "ABC234");
  f.On(0, [] { UserDataManager::OnNewScore(700, true); });
  f.Settle();
  EXPECT_EQ(f.Held("ABC234"), 700);
  EXPECT_EQ(f.Writes(), 1);
}

}  // namespace
