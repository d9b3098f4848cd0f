/*
 * Merges the rival rows with the player's best entry per duo into one ranked list and writes new
 * bests to the backend. Initialize loads the rivals first, because loading the player's entries
 * ends in the merge. An offered entry enters the map at once in TryAddEntry; StoreOffer then
 * awaits the write and either merges or puts back the last stored entry. Several writes can be
 * under way together, so offers are numbered to tell a late result from the newest one.
 */
#include "progression/LeaderboardManager.h"

#include <algorithm>
#include <exception>

#include "online/QyrPlayFabAPI.h"
#include "online/UserDataManager.h"
#include "platform/engine/Logger.h"

LeaderboardManager::LeaderboardManager() {
  // Subscribing here rather than in Initialize means that offers are taken even before the first
  // load.
  UserDataManager::OnNewLeaderboardEntryEvent().Subscribe(
      [this](const std::string& duoKey, const PlayerLeaderboardEntry& entry) { TryAddEntry(duoKey, entry); });
}

platform::Task<void> LeaderboardManager::Initialize(std::shared_ptr<ILeaderboardDataProvider> provider) {
  // A null provider keeps the one set before, so the check below fails only when there has never
  // been one.
  if (provider) _leaderboardDataProvider = std::move(provider);
  if (!_leaderboardDataProvider) {
    platform::LogError(
        "LeaderboardManager::Initialize : Data provider not set. Call SetDataProvider before initializing.");
    co_return;
  }
  if (_isInitialized) {
    platform::LogWarning("LeaderboardManager::Initialize : Already initialized.");
    co_return;
  }
  co_await FetchMockLeaderboardEntries();
  co_await FetchPlayerLeaderboardEntries();
  // Both fetches log their standard exceptions instead of passing them on, so a failed load still
  // ends with the manager initialised and the listeners told.
  _isInitialized = true;
  OnLeaderboardUpdated.Invoke();
}

platform::Task<void> LeaderboardManager::FetchMockLeaderboardEntries() {
  std::string failure;
  try {
    auto rivals = co_await _leaderboardDataProvider->GetMockLeaderboardEntriesAsync();
    if (!rivals) {
      failure = "Failed to fetch mock leaderboard entries";
    } else if (!rivals->LeaderboardEntries) {
      failure = "Failed to fetch mock leaderboard entries: no \"leaderboardEntries\" list";
    } else {
      _mockLeaderboardEntries = std::move(*rivals);
    }
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) {
    platform::LogError("LeaderboardManager::FetchLeaderboardEntries : Error fetching leaderboard entries: " + failure);
    // An empty list stands in for the rivals, so a merge then ranks the player's entries alone.
    _mockLeaderboardEntries.LeaderboardEntries.emplace();
  }
}

platform::Task<void> LeaderboardManager::FetchPlayerLeaderboardEntries() {
  try {
    auto own = co_await QyrPlayFabAPI::PlayerData::GetPlayerLeaderboardEntriesAsync();
    _playerLeaderboardEntries = own ? std::move(*own) : PlayerLeaderboardEntries{};
    if (!_playerLeaderboardEntries.LeaderboardEntriesMap) _playerLeaderboardEntries.LeaderboardEntriesMap.emplace();
    stored_ = Map();
    JoinLeaderboards();
  } catch (const std::exception& error) {
    platform::LogError("LeaderboardManager::FetchPlayerHighScores : Error fetching player high scores: " +
                       std::string(error.what()));
    _playerLeaderboardEntries.LeaderboardEntriesMap.emplace();
  }
}

LeaderboardManager::EntriesMap& LeaderboardManager::Map() {
  // Offers before the start-up read lands go into a map of their own rather than nowhere.
  if (!_playerLeaderboardEntries.LeaderboardEntriesMap) _playerLeaderboardEntries.LeaderboardEntriesMap.emplace();
  return *_playerLeaderboardEntries.LeaderboardEntriesMap;
}

void LeaderboardManager::JoinLeaderboards() {
  // Whoever still holds the old pointer is left with an empty list, so a reader must call
  // GetAllLeaderboardEntries again once the version has changed.
  _allLeaderboardEntries->clear();
  auto merged = std::make_shared<LeaderboardEntries>();
  if (_mockLeaderboardEntries.LeaderboardEntries) *merged = *_mockLeaderboardEntries.LeaderboardEntries;
  for (const auto& [duoKey, entry] : Map()) merged->push_back(entry);
  // Equal scores may land in either order, and each row still gets a rank of its own: 500, 300 and
  // 300 become 1, 2 and 3.
  std::sort(merged->begin(), merged->end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
  for (std::size_t i = 0; i < merged->size(); ++i) (*merged)[i].Rank = static_cast<int>(i) + 1;
  _allLeaderboardEntries = std::move(merged);
  ++_leaderboardVersion;
}

void LeaderboardManager::TryAddEntry(const std::string& duoKey, PlayerLeaderboardEntry newEntry) {
  auto& map = Map();
  // An equal score is turned away too: with 300 held, another 300 changes nothing, while 301 is
  // taken and written.
  if (const auto* held = map.Find(duoKey); held && held->Score >= newEntry.Score) return;
  map[duoKey] = std::move(newEntry);
  // The number must be recorded before StoreOffer runs, because its failure path looks the duo up
  // and relies on finding it.
  latestOffer_[duoKey] = ++offers_;
  StoreOffer(duoKey, offers_);
}

// The key is taken by value because the coroutine goes on after its caller has returned, when a
// reference might no longer be valid.
platform::FireAndForget LeaderboardManager::StoreOffer(std::string duoKey, std::uint64_t offer) {
  // Copied before the await, since other offers can change the live map while this write is under
  // way.
  const EntriesMap written = Map();
  bool stored = false;
  try {
    stored = co_await UpdatePlayerLeaderboardEntries();
  } catch (const std::exception& error) {
    platform::LogError(error.what());
  }
  if (!stored) {
    // If offer 4 with 500 fails after offer 5 with 600 came in for the same duo, the latest number
    // is 5 and the 600 stays.
    if (*latestOffer_.Find(duoKey) != offer) co_return;
    // The unsaved entry would otherwise be taken for the stored best, and the next write of any duo would
    // carry it over whatever the store holds.
    if (const auto* earlier = stored_.Find(duoKey)) {
      Map()[duoKey] = *earlier;
    } else {
      Map().Erase(duoKey);
    }
    co_return;
  }
  // Writes can finish out of order. When offer 5 has succeeded before offer 4, the older map of 4
  // must not replace the newer one.
  if (offer > storedOffer_) {
    storedOffer_ = offer;
    stored_ = written;
  }
  // What this write stored stays, even where an earlier failure has put back a lower entry since.
  auto& map = Map();
  for (const auto& [key, entry] : written) {
    // Say 300 is stored, offer 1 brings 500 and offer 2 brings 600. If offer 2 fails first, the
    // map goes back to 300; when offer 1 then succeeds, this raises it to 500.
    if (const auto* held = map.Find(key); !held || held->Score < entry.Score) map[key] = entry;
  }
  JoinLeaderboards();
}

platform::Task<bool> LeaderboardManager::UpdatePlayerLeaderboardEntries() {
  const bool stored = co_await QyrPlayFabAPI::PlayerData::SetPlayerLeaderboardEntriesAsync(_playerLeaderboardEntries);
  if (stored) OnLeaderboardUpdated.Invoke();
  co_return stored;
}

std::optional<PlayerLeaderboardEntry> LeaderboardManager::TryGetBestScoreForDuo(const std::string& duoKey) const {
  // Read directly because Map() is not const and would create a missing map. An entry whose write
  // is still awaited is found here as well.
  const auto& map = _playerLeaderboardEntries.LeaderboardEntriesMap;
  if (!map) return std::nullopt;
  const auto* held = map->Find(duoKey);
  return held ? std::optional(*held) : std::nullopt;
}

int LeaderboardManager::GetBestScoreForPlayer() const {
  int best = 0;
  if (const auto& map = _playerLeaderboardEntries.LeaderboardEntriesMap) {
    for (const auto& [duoKey, entry] : *map) best = std::max(best, entry.Score);
  }
  return best;
}

int LeaderboardManager::GetCurrentHighScore() const {
  const PlayFabUserData& record = *UserDataManager::userData;
  if (record.shortId.empty()) return 0;
  if (record.pairedWith) {
    // The mate's short id serves as the duo key, so offers must be keyed the same way. A mate
    // without an entry gives 0, not the best score with someone else.
    const auto held = TryGetBestScoreForDuo(record.pairedWith->mateShortId);
    return held ? held->Score : 0;
  }
  return GetBestScoreForPlayer();
}
