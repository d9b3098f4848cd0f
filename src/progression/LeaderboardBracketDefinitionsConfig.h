#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/common/JsonConfigAsset.h"
#include "progression/BracketDefinition.h"

// Which bracket a score falls into (data/leaderboard-brackets.json).
class LeaderboardBracketDefinitionsConfig : public JsonConfigAsset {
 public:
  std::vector<BracketDefinition> BracketDefinitions;

  // The first definition in list order that holds the score; Wood when none does.
  LeaderboardBracket GetBracketByScore(std::int32_t score) const;

  std::string FullTypeName() const override { return "LeaderboardBracketDefinitionsConfig"; }
  platform::Json ToJsonValue() const override;

  // Throws platform::JsonError, or std::invalid_argument for an unreadable file or a definition whose
  // minimum is above its maximum.
  static LeaderboardBracketDefinitionsConfig FromFile(const std::filesystem::path& file);
  static LeaderboardBracketDefinitionsConfig LoadDefault();

  template <class V>
  void Members(V& v) {
    v("BracketDefinitions", BracketDefinitions);
  }
};
