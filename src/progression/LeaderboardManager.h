#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "progression/ILeaderboardDataProvider.h"

// The duo leaderboard owner: the rival rows and the player's best entry per mate.
class LeaderboardManager : public Singleton<LeaderboardManager> {
 public:
  static constexpr const char* TYPE_NAME = "LeaderboardManager";

  // Takes every duo entry the player record's owner builds at the end of a run.
  LeaderboardManager();

  platform::Task<void> Initialize(std::shared_ptr<ILeaderboardDataProvider> provider);
  // Keeps the higher score under the duo key and stores the whole map; a failed write puts back what the
  // key held before (nothing for a new key).
  void TryAddEntry(const std::string& duoKey, PlayerLeaderboardEntry newEntry);
  // With a recorded pairing, the best score with that mate; else the player's best; 0 before the record loads.
  int GetCurrentHighScore() const;

  bool Initialized() const { return initialized_; }
  const PlayerLeaderboardEntries& PlayerEntries() const { return _playerLeaderboardEntries; }
  const std::vector<LeaderboardEntry>& Rows() const { return rows_; }

  platform::Event<> OnLeaderboardUpdated;

 private:
  platform::FireAndForget Store(std::string duoKey, std::optional<PlayerLeaderboardEntry> previous);
  void RebuildRows();

  std::shared_ptr<ILeaderboardDataProvider> provider_;
  bool initialized_ = false;
  MockLeaderboardEntries rivals_;
  PlayerLeaderboardEntries _playerLeaderboardEntries;
  std::vector<LeaderboardEntry> rows_;
};
