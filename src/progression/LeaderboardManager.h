#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/json/OrderedMap.h"
#include "progression/ILeaderboardDataProvider.h"

// The duo leaderboard owner: the rival rows, the player's best entry per mate, and both merged and ranked.
class LeaderboardManager : public Singleton<LeaderboardManager> {
 public:
  static constexpr const char* TYPE_NAME = "LeaderboardManager";

  using LeaderboardEntries = std::vector<LeaderboardEntry>;

  // Takes every duo entry the player record's owner builds at the end of a run.
  LeaderboardManager();

  // Reads the rival rows, then the player's entries, and merges them; runs once.
  platform::Task<void> Initialize(std::shared_ptr<ILeaderboardDataProvider> provider);
  // Keeps the entry when it beats the duo's stored best, stores all entries, merges. A failed write puts back
  // the duo's last stored entry, unless a later offer for the duo has replaced the failed one.
  void TryAddEntry(const std::string& duoKey, PlayerLeaderboardEntry newEntry);
  // The stored entry of a duo, none when there is none.
  std::optional<PlayerLeaderboardEntry> TryGetBestScoreForDuo(const std::string& duoKey) const;
  // The highest score of all the player's entries; 0 with none.
  int GetBestScoreForPlayer() const;
  // With a recorded pairing, the best score with that mate; else the player's best; 0 before the record loads.
  int GetCurrentHighScore() const;

  // The merged list, highest score first. A merge empties it and replaces it with a new list.
  const std::shared_ptr<LeaderboardEntries>& GetAllLeaderboardEntries() const { return _allLeaderboardEntries; }
  const MockLeaderboardEntries& GetMockLeaderboardEntries() const { return _mockLeaderboardEntries; }
  const PlayerLeaderboardEntries& GetPlayerLeaderboardEntries() const { return _playerLeaderboardEntries; }
  // Goes up by one at each merge; readers compare it with the value they last drew.
  int GetLeaderboardVersion() const { return _leaderboardVersion; }
  bool IsInitialized() const { return _isInitialized; }

  platform::Task<void> FetchMockLeaderboardEntries();
  platform::Task<void> FetchPlayerLeaderboardEntries();
  void JoinLeaderboards();
  platform::Task<bool> UpdatePlayerLeaderboardEntries();

  // Raised after initialisation and after each stored entry, before the merge.
  platform::Event<> OnLeaderboardUpdated;

 private:
  using EntriesMap = platform::OrderedMap<std::string, PlayerLeaderboardEntry>;

  platform::FireAndForget StoreOffer(std::string duoKey, std::uint64_t offer);
  EntriesMap& Map();

  bool _isInitialized = false;
  std::shared_ptr<ILeaderboardDataProvider> _leaderboardDataProvider;
  MockLeaderboardEntries _mockLeaderboardEntries;
  PlayerLeaderboardEntries _playerLeaderboardEntries;
  std::shared_ptr<LeaderboardEntries> _allLeaderboardEntries = std::make_shared<LeaderboardEntries>();
  int _leaderboardVersion = 1;

  // What the store is known to hold: what was read, then the map of the latest write that succeeded.
  EntriesMap stored_;
  std::uint64_t storedOffer_ = 0;
  // The latest offer taken per duo key, so that a failed write never puts back over a later one.
  platform::OrderedMap<std::string, std::uint64_t> latestOffer_;
  std::uint64_t offers_ = 0;
};
