#pragma once

#include <filesystem>
#include <vector>

#include "app/common/JsonConfigAsset.h"
#include "progression/LeaderboardEntry.h"

// The editor's copy of the rival rows, in the form of the title data "mockLeaderboardEntries".
class LeaderboardMockData : public JsonConfigAsset {
 public:
  std::vector<LeaderboardEntry> LeaderboardEntries;

  const std::vector<LeaderboardEntry>& GetMockLeaderboard() const { return LeaderboardEntries; }
  // The editor's reset: highest score first, ranks from 1, no row is the player's.
  void SortByRank();

  std::string FullTypeName() const override { return "LeaderboardMockData"; }
  platform::Json ToJsonValue() const override;

  // The rival rows of a title data file; throws platform::JsonError, or std::invalid_argument for an unreadable
  // file or one without rival rows.
  static LeaderboardMockData FromTitleData(const std::filesystem::path& file);
  // The rows the backend is seeded with (data/title-data.json).
  static LeaderboardMockData LoadDefault();
};
