/*
 * Draws the leaderboard into its bracket sections each time the panel opens and either the
 * manager's version or the mate's code differs from the last drawing. OnEnable leads through the
 * redraw check into the fill, which places each entry by its score and ends by starting a layout
 * routine. A second routine waits on isRebuildingLayout, then scrolls to the row kept in _duoBest.
 * The redraw check has to run before the centering starts, because the rebuild it may start is
 * what raises that flag.
 */
#include "progression/LeaderboardViewUIController.h"

#include "online/PlayersManager.h"
#include "online/UserDataManager.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "progression/LeaderboardManager.h"

namespace ui = platform::ui;

void LeaderboardViewUIController::Awake() {
  // The players' holder is created on first use, so reading it here is the whole check.
  PlayersManager::Instance();
}

void LeaderboardViewUIController::OnEnable() {
  // Added at each opening and removed at each closing, so one click raises one event however often
  // the panel was reopened.
  if (_backToLobbyButton)
    _backToLobbyButton->onClick.AddListener(this, &LeaderboardViewUIController::BackToLobbyClicked);
  CheckIfLeaderboardNeedsRedraw();
  StartRoutine(CenterOnDuoBestScore());
}

void LeaderboardViewUIController::OnDisable() {
  if (_backToLobbyButton) {
    _backToLobbyButton->onClick.RemoveListener(this, &LeaderboardViewUIController::BackToLobbyClicked);
  }
  // The rebuild stops with the panel; left set, the next opening would wait for it forever.
  isRebuildingLayout = false;
}

std::optional<std::string> LeaderboardViewUIController::CurrentMateCode() {
  // The pairing is dereferenced only once HasMate has confirmed it.
  if (!PlayersManager::Instance().HasMate()) return std::nullopt;
  return UserDataManager::userData->pairedWith->mateShortId;
}

void LeaderboardViewUIController::CheckIfLeaderboardNeedsRedraw() {
  int version = LeaderboardManager::Instance().GetLeaderboardVersion();
  std::optional<std::string> mateCode = CurrentMateCode();
  // Both must match to keep the drawn rows: version 5 drawn for one mate is drawn again at version
  // 5 for another.
  if (version == _lastLeaderboardVersion && mateCode == _lastMateCode) return;
  _lastLeaderboardVersion = version;
  // The old row is about to be cleared with its section; if the new drawing finds no row for the
  // mate, this stays empty and nothing is scrolled.
  _duoBest = {};
  FillLeaderboard();
  _lastMateCode = mateCode;
}

void LeaderboardViewUIController::FillLeaderboard() {
  // Held: a merge during the drawing replaces the manager's list, not this one.
  std::shared_ptr<LeaderboardManager::LeaderboardEntries> entries =
      LeaderboardManager::Instance().GetAllLeaderboardEntries();
  AddLeaderboardEntries(*entries);
}

void LeaderboardViewUIController::AddLeaderboardEntries(const std::vector<LeaderboardEntry>& entries) {
  // Every section is emptied, including those that get no entry this time, which would otherwise
  // keep their old rows.
  for (const auto& [bracket, handler] : _leaderboardBracketHandlers) {
    if (handler) handler->ClearBracketEntries();
  }
  for (const auto& entry : entries) AddLeaderboardEntry(entry);
  // Started once after the last row, so the layout passes see the complete list.
  StartRoutine(RebuildLayout());
}

void LeaderboardViewUIController::AddLeaderboardEntry(const LeaderboardEntry& entry) {
  if (!_leaderboardBracketDefinitionsConfig || !_leaderboardAssetsConfig) {
    platform::LogError("LeaderboardViewUIController::AddLeaderboardEntry : the bracket configurations are missing");
    return;
  }
  LeaderboardBracket bracket = _leaderboardBracketDefinitionsConfig->GetBracketByScore(entry.Score);
  const platform::Ref<LeaderboardBracketHandler>* handler = _leaderboardBracketHandlers.Find(bracket);
  const LeaderboardAssets* assets = _leaderboardAssetsConfig->LeaderboardAssets.Find(bracket);
  // Three separate gaps end here: no section for the bracket, a section whose reference is empty,
  // or no assets. The entry is skipped and the others are still drawn.
  if (!handler || !*handler || !assets) {
    platform::LogError("LeaderboardViewUIController::AddLeaderboardEntry : no section or assets for the " +
                       platform::EnumToString(bracket) + " bracket");
    return;
  }
  auto row = (*handler)->AddBracketEntry();
  if (!row) return;

  auto& players = PlayersManager::Instance();
  bool isCurrentMate = players.HasMate() && players.GetMateDisplayName() == entry.Player2DisplayName;
  LeaderboardEntryHandler::LeaderboardEntryData data;
  data.BadgeSprite = assets->BadgeSprite;
  data.ButtonSprite = assets->ButtonSprite;
  // The duo background needs both conditions; the player's own entry with a different partner gets
  // the other one.
  data.BackgroundSprite = entry.IsPlayerEntry && isCurrentMate
                              ? _leaderboardAssetsConfig->LeaderboardEntryBackgroundDuo
                              : _leaderboardAssetsConfig->LeaderboardEntryBackgroundRandom;
  data.RankPosition = entry.Rank;
  data.Player1Name = entry.Player1DisplayName;
  data.Player2Name = entry.Player2DisplayName;
  data.Score = entry.Score;
  data.IsCurrentMate = isCurrentMate;
  data.IsPlayerEntry = entry.IsPlayerEntry;
  row->SetLeaderboardEntryData(data);
  if (isCurrentMate) _duoBest = row;
}

void LeaderboardViewUIController::ApplyTheme() {
  for (const auto& [bracket, handler] : _leaderboardBracketHandlers) {
    if (!handler) continue;
    std::string name = platform::EnumToString(bracket);
    handler->GetSceneObject().SetName(name + " Bracket");
    // Without a config or an entry for the bracket the sprites stay as they were, while the
    // section is still named.
    if (const LeaderboardAssets* assets =
            _leaderboardAssetsConfig ? _leaderboardAssetsConfig->LeaderboardAssets.Find(bracket) : nullptr) {
      handler->SetBannerSprite(assets->BannerSprite);
      handler->SetBadgeSprite(assets->BadgeSprite);
    }
    handler->SetBracketText(name);
  }
}

platform::Routine LeaderboardViewUIController::RebuildLayout() {
  // Raised before the first wait, so the centering routine can see that a rebuild is under way.
  isRebuildingLayout = true;
  co_await platform::NextFrame{};
  std::vector<platform::Ref<ui::VerticalLayoutGroup>> groups =
      GetSceneObject().GetComponentsInChildren<ui::VerticalLayoutGroup>();
  // Nested groups settle one level per pass.
  for (std::size_t pass = 0; pass < groups.size(); ++pass) {
    // Marking only requests a rebuild, hence the frame between passes. Three groups get three
    // passes, enough even when each is nested in the next.
    for (const auto& group : groups) {
      // A group can be destroyed during the frames between passes.
      if (!group) continue;
      if (auto rect = group->GetComponent<ui::RectTransform>()) ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
    co_await platform::NextFrame{};
  }
  isRebuildingLayout = false;
}

platform::Routine LeaderboardViewUIController::CenterOnDuoBestScore() {
  platform::WaitWhile rebuilding{[this] { return isRebuildingLayout; }};
  co_await rebuilding;
  // Checked after the wait, since the row may have gone in the meantime.
  if (!_duoBest || !_scrollRect) co_return;
  auto target = _duoBest->GetComponent<ui::RectTransform>();
  if (target) _scrollRect->StartCentering(target, _autoScrollSpeed);
}
