/*
 * Loads the score ranges from a JSON file, refuses a range whose ends are swapped, and finds a
 * score's bracket by walking the ranges in list order.
 */
#include "progression/LeaderboardBracketDefinitionsConfig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/json/Json.h"

LeaderboardBracket LeaderboardBracketDefinitionsConfig::GetBracketByScore(std::int32_t score) const {
  for (const auto& definition : BracketDefinitions) {
    // Both ends belong to the range: with 0 to 99 listed before 99 to 200, a score of 99 gets the
    // first one's bracket.
    if (definition.MinScore <= score && score <= definition.MaxScore) return definition.Bracket;
  }
  return LeaderboardBracket::Wood;
}

platform::Json LeaderboardBracketDefinitionsConfig::ToJsonValue() const {
  return platform::ToJson(*this);
}

LeaderboardBracketDefinitionsConfig LeaderboardBracketDefinitionsConfig::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::invalid_argument("LeaderboardBracketDefinitionsConfig: cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  auto config = platform::FromJsonText<LeaderboardBracketDefinitionsConfig>(text.str());
  // Each range is checked by itself only. A gap between two ranges loads without an error and its
  // scores come out as Wood.
  for (const auto& definition : config.BracketDefinitions) {
    if (definition.MinScore > definition.MaxScore) {
      throw std::invalid_argument("LeaderboardBracketDefinitionsConfig: " + platform::EnumToString(definition.Bracket) +
                                  " has MinScore above MaxScore");
    }
  }
  return config;
}

LeaderboardBracketDefinitionsConfig LeaderboardBracketDefinitionsConfig::LoadDefault() {
  return FromFile(VANTREL_DATA_DIR "/leaderboard-brackets.json");
}
