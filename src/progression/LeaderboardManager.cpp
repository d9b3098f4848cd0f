#include "progression/LeaderboardManager.h"

#include <algorithm>

#include "online/UserDataManager.h"
#include "platform/engine/Logger.h"

LeaderboardManager::LeaderboardManager() {
  UserDataManager::OnNewLeaderboardEntryEvent().Subscribe(
      [this](const std::string& duoKey, const PlayerLeaderboardEntry& entry) { TryAddEntry(duoKey, entry); });
}

platform::Task<void> LeaderboardManager::Initialize(std::shared_ptr<ILeaderboardDataProvider> provider) {
  if (provider) provider_ = provider;
  if (!provider_) {
    platform::LogError(
        "LeaderboardManager::Initialize : Data provider not set. Call SetDataProvider before initializing.");
    co_return;
  }
  if (initialized_) {
    platform::LogWarning("LeaderboardManager::Initialize : Already initialized.");
    co_return;
  }
  try {
    if (auto rivals = co_await provider_->GetMockLeaderboardEntriesAsync()) rivals_ = std::move(*rivals);
  } catch (const std::exception& error) {
    platform::LogError("LeaderboardManager::Initialize : failed to read the rival rows: " + std::string(error.what()));
  }
  try {
    if (auto own = co_await provider_->GetPlayerLeaderboardEntriesAsync()) _playerLeaderboardEntries = std::move(*own);
  } catch (const std::exception& error) {
    platform::LogError("LeaderboardManager::Initialize : failed to read the player's rows: " +
                       std::string(error.what()));
  }
  initialized_ = true;
  RebuildRows();
  OnLeaderboardUpdated.Invoke();
}

void LeaderboardManager::TryAddEntry(const std::string& duoKey, PlayerLeaderboardEntry newEntry) {
  auto& map = _playerLeaderboardEntries.LeaderboardEntriesMap;
  const auto* held = map.Find(duoKey);
  if (held && held->Entry.Score >= newEntry.Entry.Score) return;
  std::optional<PlayerLeaderboardEntry> previous;
  if (held) previous = *held;
  map[duoKey] = std::move(newEntry);
  Store(duoKey, std::move(previous));
}

platform::FireAndForget LeaderboardManager::Store(std::string duoKey, std::optional<PlayerLeaderboardEntry> previous) {
  bool stored = false;
  try {
    stored = provider_ && co_await provider_->SetPlayerLeaderboardEntriesAsync(_playerLeaderboardEntries);
  } catch (const std::exception&) {
    stored = false;
  }
  if (!stored) {
    // The duo's earlier best stays: dropping it would lose it from the store at the next write.
    auto& map = _playerLeaderboardEntries.LeaderboardEntriesMap;
    if (previous) {
      map[duoKey] = std::move(*previous);
    } else {
      map.Erase(duoKey);
    }
    platform::LogError("LeaderboardManager::TryAddEntry : Failed to update player leaderboard entries");
    co_return;
  }
  RebuildRows();
  OnLeaderboardUpdated.Invoke();
}

void LeaderboardManager::RebuildRows() {
  rows_ = rivals_.entries;
  for (const auto& [mate, entry] : _playerLeaderboardEntries.LeaderboardEntriesMap) {
    LeaderboardEntry row = entry.Entry;
    row.IsPlayerEntry = true;
    rows_.push_back(row);
  }
  std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].Rank = static_cast<int>(i) + 1;
}

int LeaderboardManager::GetCurrentHighScore() const {
  const auto& map = _playerLeaderboardEntries.LeaderboardEntriesMap;
  const PlayFabUserData& record = *UserDataManager::userData;
  if (record.shortId.empty()) return 0;
  if (record.pairedWith) {
    const auto* held = map.Find(record.pairedWith->mateShortId);
    return held ? held->Entry.Score : 0;
  }
  int best = 0;
  for (const auto& [mate, entry] : map) best = std::max(best, entry.Entry.Score);
  return best;
}
