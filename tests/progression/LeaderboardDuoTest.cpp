/*
 * Plays real runs on two simulated devices and follows the resulting score from the backend record
 * to the row on each phone's panel. PlayRun has to finish with both devices in the lobby, because
 * the leaderboard button tapped by OpenLeaderboard is there. The first run creates the entry and
 * its row; the second, weaker run must leave both as they were, so the row references and best
 * scores are kept between the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "online/UserDataManager.h"
#include "platform/json/Json.h"
#include "platform/ui/RectTransform.h"
#include "progression/LeaderboardManager.h"
#include "progression/LeaderboardViewUIController.h"
#include "progression/PlayerLeaderboardEntries.h"
#include "run/RunEndSupport.h"

namespace run::testing {
namespace {

constexpr const char* LEADERBOARD_BUTTON =
    "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/ViewButtons/LeaderboardButton";
constexpr const char* BACK_BUTTON = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LeaderboardTab/BackButton";
constexpr const char* HIGHLIGHT = "<style=Qyr-Feature-Body-Highlighted>";

// The time given is how long the car drives before it is killed; with 0 it is killed without any
// further driving.
void PlayRun(EndDuo& duo, double seconds) {
  duo.StepFor(seconds);
  duo.KillCar();
  duo.StepFor(1);
  for (int device = 0; device < 2; ++device) duo.ReturnToLobby(device);
  duo.WaitFor([&] { return duo.BackInLobby(0) && duo.BackInLobby(1); }, "both in the lobby", 10);
}

// value() throws when the device has no mate, so this needs a paired duo.
std::string MateCode(EndDuo& duo, int device) {
  return duo.On(device, [] { return UserDataManager::userData->pairedWith.value().mateShortId; });
}

// The score the backend holds for the device's entry with its mate; -1 when there is none.
int StoredScore(EndDuo& duo, int device) {
  // Reads the backend's copy rather than the manager's memory, so a score that was never saved
  // shows up as -1.
  const auto stored = duo.Server().InspectPlayerData(duo.Id(device), "playerLeaderboardEntries");
  if (!stored) return -1;
  const auto entries = platform::FromJsonText<PlayerLeaderboardEntries>(*stored);
  const auto* entry =
      entries.LeaderboardEntriesMap ? entries.LeaderboardEntriesMap->Find(MateCode(duo, device)) : nullptr;
  return entry ? entry->Score : -1;
}

LeaderboardViewUIController& Panel(EndDuo& duo, int device) {
  return *duo.Lobby(device)._leaderboardViewUIController;
}

void OpenLeaderboard(EndDuo& duo, int device) {
  // A failed ASSERT leaves only this helper, and the calling test carries on.
  ASSERT_TRUE(duo.Player(device).Tap(LEADERBOARD_BUTTON)) << device;
  duo.StepFor(2);
}

// After a run each device files its entry under its mate's code; on both phones the panel ranks it among the
// rivals, highlights it as the current duo's and scrolls it to the middle. A lower score later stores nothing
// and the panel keeps its rows.
TEST(LeaderboardDuoTest, TheDuosEntryIsRankedHighlightedAndScrolledToOnBothPhones) {
  EndDuo duo;
  PlayRun(duo, 3);
  platform::Ref<LeaderboardEntryHandler> rows[2];
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    const int score = StoredScore(duo, device);
    // A positive score shows that the run was stored and leaves room for a lower one in the second
    // run.
    ASSERT_GT(score, 0);
    OpenLeaderboard(duo, device);
    auto& panel = Panel(duo, device);
    rows[device] = panel.DuoBest();
    ASSERT_TRUE(rows[device]);
    const auto rivals = duo.On(device, [] { return LeaderboardManager::Instance().GetMockLeaderboardEntries(); });
    // The rank is one more than the number of rivals with a strictly higher score: three better
    // rivals put the duo at 4.
    int rank = 1;
    for (const auto& rival : rivals.LeaderboardEntries.value())
      if (rival.Score > score) ++rank;
    const std::string me = duo.On(device, [] { return PlayersManager::Instance().GetLocalPlayerDisplayName(); });
    const std::string mate = duo.On(device, [] { return PlayersManager::Instance().GetMateDisplayName(); });
    EXPECT_EQ(rows[device]->GetSceneObject().Name(),
              "Rank " + std::to_string(rank) + " - " + me + " & " + mate + " - " + std::to_string(score));
    EXPECT_EQ(rows[device]->_playerNamesText->PlainText(), me + " & " + mate);
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with check.
    EXPECT_EQ(rows[device]->_playerNamesText->GetText().rfind(HIGHLIGHT, 0), 0u);
    EXPECT_EQ(rows[device]->_backgroundImage->SpriteName(), "LeaderboardEntry_Duo");
    auto target = rows[device]->GetComponent<platform::ui::RectTransform>();
    // Compares the scroll position that would centre the row with the actual one.
    EXPECT_NEAR(duo.On(device, [&] { return panel._scrollRect->CenteredNormalizedPosition(*target).y; }),
                duo.On(device, [&] { return panel._scrollRect->VerticalNormalizedPosition(); }), 1e-4f);
    ASSERT_TRUE(duo.Player(device).Tap(BACK_BUTTON));
    duo.StepFor(0.2);
  }

  const int best[2] = {StoredScore(duo, 0), StoredScore(duo, 1)};
  duo.StartRun();
  duo.StepFor(0.5);
  const int lower = duo.Shared(0).GetCurrentGameScore();
  // Without a lower score the second run could store a new best, and the checks below would prove
  // nothing.
  ASSERT_LT(lower, best[0]);
  PlayRun(duo, 0);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(StoredScore(duo, device), best[device]);
    OpenLeaderboard(duo, device);
    // The reference turns false once its row is destroyed, so a live one shows that the panel kept
    // its rows.
    EXPECT_TRUE(rows[device]) << "no redraw";
    EXPECT_EQ(Panel(duo, device).DuoBest(), rows[device]);
  }
}

}  // namespace
}  // namespace run::testing
