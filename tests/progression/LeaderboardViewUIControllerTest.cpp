/*
 * Builds the leaderboard panel on a bare canvas and checks what it draws from the manager's ranked
 * list: the section, order, text and background of its rows, and where it scrolls. Tests set up
 * scores and the pairing first, then open the tab, since opening is when the panel compares them
 * with what it last drew. If something changed it replaces the rows, rebuilds the layout and
 * centres the current duo's row. References to rows are kept across openings, as they turn false
 * when a row is destroyed and so reveal a redraw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online/OnlineTestSupport.h"
#include "online/UserDataManager.h"
#include "platform/engine/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "progression/LeaderboardManager.h"
#include "progression/LeaderboardViewUIController.h"
#include "progression/PlayFabLeaderboardDataProvider.h"
#include "scenes/LobbyObjects.h"
#include "scenes/UiBuild.h"

namespace {

using online::testing::Await;
using platform::Ref;
using platform::SceneObject;
using ::testing::ElementsAre;

using platform::ui::RichText;

constexpr const char* HIGHLIGHT = "<style=Qyr-Feature-Body-Highlighted>";

class NoRivals : public PlayFabLeaderboardDataProvider {
 public:
  // A list with no rows counts as a successful fetch, so the board is empty without an error.
  platform::Task<std::optional<MockLeaderboardEntries>> GetMockLeaderboardEntriesAsync() override {
    co_return MockLeaderboardEntries{std::vector<LeaderboardEntry>{}};
  }
};

// One signed-in device with the lobby's leaderboard tab on a canvas, closed.
struct PanelFixture : online::testing::OnlineFixture {
  explicit PanelFixture(
      std::shared_ptr<ILeaderboardDataProvider> provider = std::make_shared<PlayFabLeaderboardDataProvider>())
      : OnlineFixture(Config(1)) {
    SignIn(0);
    auto task = On(0, [&] { return LeaderboardManager::Instance().Initialize(provider); });
    // The board has to be loaded before the panel is opened, or there would be no rows to draw.
    Await(harness, task);
    On(0, [&] {
      auto canvas = UiBuild::Rect("Canvas", {});
      canvas->AddComponent<platform::ui::Canvas>();
      tab = UiBuild::Rect("LeaderboardTab", canvas);
      // Closed before the panel is added, so that the panel first opens after its button and
      // content have been assigned.
      tab->SetActive(false);
      panel = tab->AddComponent<LeaderboardViewUIController>();
      panel->_backToLobbyButton = UiBuild::Button("BackButton", tab, {0.1f, 0.9f}, {300, 120}, "BACK");
      BuildLeaderboardContent(tab, *panel);
    });
  }

  // Two seconds are enough for the layout rebuild and the scroll to finish; a test that needs to
  // look in between must activate the tab itself.
  void Open() {
    On(0, [&] { tab->SetActive(true); });
    harness.StepFor(2);
  }
  void Close() {
    On(0, [&] { tab->SetActive(false); });
    harness.StepFrames(1);
  }
  // Changes only the user record. An open panel is not told, so tests call this before Open.
  void Pair(const std::string& mateName, const std::string& mateCode) {
    On(0, [&] {
      PairedWithData pairing;
      pairing.mateDisplayName = mateName;
      pairing.mateShortId = mateCode;
      UserDataManager::userData->pairedWith = pairing;
    });
  }
  void Unpair() {
    On(0, [] { UserDataManager::userData->pairedWith.reset(); });
  }
  void Offer(const std::string& mateCode, const std::string& mateName, int score) {
    On(0, [&] {
      PlayerLeaderboardEntry entry;
      entry.Player1DisplayName = "Me";
      entry.Player2DisplayName = mateName;
      entry.Score = score;
      LeaderboardManager::Instance().TryAddEntry(mateCode, entry);
    });
    // The board takes the score over once its write is stored, so time has to pass before the
    // panel can show it.
    harness.StepFor(0.5);
  }
  // The live rows of a section, in order.
  std::vector<Ref<LeaderboardEntryHandler>> Rows(LeaderboardBracket bracket) {
    std::vector<Ref<LeaderboardEntryHandler>> rows;
    auto parent = (*panel->_leaderboardBracketHandlers.Find(bracket))->_leaderboardEntryParent;
    for (const auto& child : parent->Children()) {
      // Skips hidden children and those already destroyed, so rows from an earlier drawing are not
      // counted.
      if (child->ActiveSelf() && !child->IsDestroyed()) rows.push_back(child->GetComponent<LeaderboardEntryHandler>());
    }
    return rows;
  }
  // Sections are joined from Champion down to Wood, which gives the rows of the whole board in
  // rank order.
  std::vector<Ref<LeaderboardEntryHandler>> AllRows() {
    std::vector<Ref<LeaderboardEntryHandler>> all;
    for (LeaderboardBracket bracket : ALL_LEADERBOARD_BRACKETS) {
      for (auto& row : Rows(bracket)) all.push_back(row);
    }
    return all;
  }
  // Names look like "Rank 13 - Me & Kim - 8000", with the score unformatted. The result is an
  // empty reference when no row matches, so check it before use.
  Ref<LeaderboardEntryHandler> RowNamed(const std::string& name) {
    for (auto& row : AllRows()) {
      if (row->GetSceneObject().Name() == name) return row;
    }
    return {};
  }
  // Whether the scroll has settled with the row at the viewport's centre.
  bool Centred(const Ref<LeaderboardEntryHandler>& row) {
    auto target = row->GetComponent<platform::ui::RectTransform>();
    return On(0, [&] {
      // A moving scroll may pass the right position on its way, so it must also have stopped
      // centring.
      return !panel->_scrollRect->IsCentering() && std::abs(panel->_scrollRect->CenteredNormalizedPosition(*target).y -
                                                            panel->_scrollRect->VerticalNormalizedPosition()) < 1e-4f;
    });
  }

  Ref<SceneObject> tab;
  Ref<LeaderboardViewUIController> panel;
};

TEST(LeaderboardViewUIControllerTest, TheRivalsFillTheirBracketsInRankOrder) {
  PanelFixture fixture;
  fixture.Open();
  std::vector<std::size_t> counts;
  counts.reserve(ALL_LEADERBOARD_BRACKETS.size());
  for (LeaderboardBracket bracket : ALL_LEADERBOARD_BRACKETS) counts.push_back(fixture.Rows(bracket).size());
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 3, 5, 6));
  // Indexing is fine only because the counts above give Champion exactly one row.
  auto top = fixture.Rows(LeaderboardBracket::Champion)[0];
  EXPECT_EQ(top->GetSceneObject().Name(), "Rank 1 - Nova & Pip - 52000");
  EXPECT_EQ(top->_rankPositionText->GetText(), "1");
  // Each name is escaped on its own and the separator is added afterwards, so markup in a name
  // stays plain text.
  EXPECT_EQ(top->_playerNamesText->GetText(), RichText::Escape("Nova") + " & " + RichText::Escape("Pip"));
  EXPECT_EQ(top->_scoreText->GetText(), "52 000");
  EXPECT_EQ(top->_badgeImage->SpriteName(), "LeaderboardBadge_Champion");
  EXPECT_EQ(top->_backgroundImage->SpriteName(), "LeaderboardEntry_Random");
  // The last row of the last section has rank 20, so ranks run on across sections instead of
  // restarting.
  EXPECT_EQ(fixture.Rows(LeaderboardBracket::Wood).back()->_rankPositionText->GetText(), "20");
  EXPECT_EQ(fixture.panel->GetSceneObject()
                .FindChild("ScrollView/Viewport/Content/Wood Bracket/Banner/Text")
                ->GetComponent<platform::ui::Text>()
                ->GetText(),
            "Wood");
  EXPECT_FALSE(fixture.panel->DuoBest()) << "unpaired: no row is the current duo's";
}

// The own row with the current mate is highlighted whole on the duo background and scrolled to; the own row
// with an earlier mate highlights only the player's name; typed names never turn into markup.
TEST(LeaderboardViewUIControllerTest, TheOwnRowsShowWhichMateIsTheCurrentOne) {
  PanelFixture fixture;
  fixture.Offer("EARLIE", "<b>Ex</b>", 31000);
  fixture.Offer("MATE01", "Kim", 8000);
  fixture.Pair("Kim", "MATE01");
  fixture.Open();

  // Eleven rivals score above 8000 and the player's own 31000 does too, which makes this row
  // number 13.
  auto current = fixture.RowNamed("Rank 13 - Me & Kim - 8000");
  ASSERT_TRUE(current);
  EXPECT_EQ(current->_playerNamesText->GetText(),
            HIGHLIGHT + RichText::Escape("Me") + " & " + RichText::Escape("Kim") + "</style>");
  EXPECT_EQ(current->_backgroundImage->SpriteName(), "LeaderboardEntry_Duo");
  EXPECT_EQ(fixture.panel->DuoBest(), current);
  EXPECT_TRUE(fixture.Centred(current));

  // Only 52000, 43000 and 32000 are higher than 31000. The object's name holds the typed name
  // unescaped, while the text below is escaped.
  auto earlier = fixture.RowNamed("Rank 4 - Me & <b>Ex</b> - 31000");
  ASSERT_TRUE(earlier);
  EXPECT_EQ(earlier->_playerNamesText->GetText(),
            HIGHLIGHT + RichText::Escape("Me") + "</style> & " + RichText::Escape("<b>Ex</b>"));
  EXPECT_EQ(earlier->_playerNamesText->PlainText(), "Me & <b>Ex</b>");
  EXPECT_EQ(earlier->_backgroundImage->SpriteName(), "LeaderboardEntry_Random");
}

TEST(LeaderboardViewUIControllerTest, ARivalWithTheMatesNameDrawnLaterBecomesTheTarget) {
  PanelFixture fixture;
  // At 60000 the own row is drawn first and the rival with the same mate name, Nova & Pip, moves
  // to rank 2.
  fixture.Offer("MATE01", "Pip", 60000);
  fixture.Pair("Pip", "MATE01");
  fixture.Open();
  auto rival = fixture.RowNamed("Rank 2 - Nova & Pip - 52000");
  ASSERT_TRUE(rival);
  // The target is found by the mate's display name, and a later match replaces an earlier one.
  EXPECT_EQ(fixture.panel->DuoBest(), rival);
  EXPECT_EQ(rival->_playerNamesText->GetText(), RichText::Escape("Nova") + " & " + RichText::Escape("Pip"))
      << "a rival row is never highlighted";
}

// Reopening without a new score or a change of mate keeps the rows; a new mate, or none, redraws and moves the
// highlight and the scroll.
TEST(LeaderboardViewUIControllerTest, RedrawsOnlyWhenTheScoresOrTheMateChanged) {
  PanelFixture fixture;
  fixture.Offer("MATE01", "Kim", 8000);
  fixture.Offer("MATE02", "Lou", 22000);
  fixture.Pair("Kim", "MATE01");
  fixture.Open();
  auto kim = fixture.panel->DuoBest();
  ASSERT_TRUE(kim);
  fixture.Close();
  fixture.Open();
  // The same row object has survived closing and reopening, so nothing was redrawn.
  EXPECT_TRUE(kim) << "drawn once";
  EXPECT_EQ(fixture.panel->DuoBest(), kim);

  fixture.Close();
  fixture.Pair("Lou", "MATE02");
  fixture.Open();
  EXPECT_FALSE(kim) << "a new mate redraws";
  auto lou = fixture.panel->DuoBest();
  ASSERT_TRUE(lou);
  // Five rivals are above 22000, so Lou's row is sixth.
  EXPECT_EQ(lou->GetSceneObject().Name(), "Rank 6 - Me & Lou - 22000");
  EXPECT_TRUE(fixture.Centred(lou));
  // Kim's row keeps its rank but loses the duo background, as that follows the current mate and
  // not the score.
  EXPECT_EQ(fixture.RowNamed("Rank 13 - Me & Kim - 8000")->_backgroundImage->SpriteName(), "LeaderboardEntry_Random");

  fixture.Close();
  fixture.Unpair();
  fixture.Open();
  EXPECT_FALSE(lou) << "un-pairing redraws";
  EXPECT_FALSE(fixture.panel->DuoBest());
}

TEST(LeaderboardViewUIControllerTest, ClosingDuringTheLayoutRebuildStillScrollsAtTheNextOpening) {
  PanelFixture fixture;
  fixture.Offer("MATE01", "Kim", 8000);
  fixture.Pair("Kim", "MATE01");
  // Activated directly, because Open() would run long enough for the rebuild to finish.
  fixture.On(0, [&] { fixture.tab->SetActive(true); });
  fixture.harness.StepFrames(1);
  ASSERT_TRUE(fixture.panel->IsRebuildingLayout());
  fixture.Close();
  EXPECT_FALSE(fixture.panel->IsRebuildingLayout());
  fixture.Open();
  ASSERT_TRUE(fixture.panel->DuoBest());
  // Neither scores nor mate have changed since the first opening, so the pending scroll must be
  // carried over without relying on a redraw.
  EXPECT_TRUE(fixture.Centred(fixture.panel->DuoBest()));
}

TEST(LeaderboardViewUIControllerTest, AnEmptyListLeavesEverySectionEmptyAndScrollsNowhere) {
  PanelFixture fixture(std::make_shared<NoRivals>());
  // With a mate set, the missing target can only come from the empty list.
  fixture.Pair("Kim", "MATE01");
  const float before = fixture.On(0, [&] { return fixture.panel->_scrollRect->VerticalNormalizedPosition(); });
  fixture.Open();
  EXPECT_TRUE(fixture.AllRows().empty());
  EXPECT_FALSE(fixture.panel->DuoBest());
  EXPECT_FALSE(fixture.panel->_scrollRect->IsCentering());
  // An exact comparison is right here, since nothing should touch the scroll position at all.
  EXPECT_EQ(fixture.On(0, [&] { return fixture.panel->_scrollRect->VerticalNormalizedPosition(); }), before);
}

TEST(LeaderboardViewUIControllerTest, TheBackButtonIsHeardOnlyWhileTheTabIsOpen) {
  PanelFixture fixture;
  int heard = 0;
  fixture.On(0, [&] { fixture.panel->OnBackToLobbyButtonClicked.Subscribe([&] { ++heard; }); });
  fixture.Open();
  fixture.On(0, [&] { fixture.panel->_backToLobbyButton->Press(); });
  fixture.Close();
  // Invoke raises the click event directly, bypassing the closed button. The count staying at 1
  // therefore shows that the panel has stopped listening.
  fixture.On(0, [&] { fixture.panel->_backToLobbyButton->onClick.Invoke(); });
  EXPECT_EQ(heard, 1);
}

}  // namespace
