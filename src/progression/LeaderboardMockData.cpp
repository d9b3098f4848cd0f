/*
 * Loads the rival rows from a title data file, ranks them on request and turns them into JSON.
 * Loading keeps the order of the file and numbers nothing; ranks come only from SortByRank.
 */
#include "progression/LeaderboardMockData.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/json/Json.h"
#include "progression/MockLeaderboardEntries.h"

// Scores of 200, 900 and 500 end up as 900, 500 and 200 with ranks 1, 2 and 3. Rows with equal
// scores get different ranks, in no fixed order between them.
void LeaderboardMockData::SortByRank() {
  std::sort(LeaderboardEntries.begin(), LeaderboardEntries.end(),
            [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.Score > b.Score; });
  int rank = 1;
  for (auto& entry : LeaderboardEntries) {
    entry.Rank = rank++;
    entry.IsPlayerEntry = false;
  }
}

platform::Json LeaderboardMockData::ToJsonValue() const {
  platform::Json json = platform::Json::object();
  json["LeaderboardEntries"] = platform::ToJson(LeaderboardEntries);
  return json;
}

LeaderboardMockData LeaderboardMockData::FromTitleData(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::invalid_argument("LeaderboardMockData: cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  platform::Json titleData = platform::ParseJson(text.str());
  if (!titleData.is_object() || !titleData.contains("mockLeaderboardEntries")) {
    throw std::invalid_argument("LeaderboardMockData: " + file.string() + " holds no mockLeaderboardEntries");
  }
  auto rivals = platform::FromJson<MockLeaderboardEntries>(titleData["mockLeaderboardEntries"]);
  LeaderboardMockData data;
  // A section that parses but has no list gives an empty vector, unlike a missing section, which
  // throws above.
  data.LeaderboardEntries = rivals.LeaderboardEntries.value_or(std::vector<LeaderboardEntry>{});
  return data;
}

LeaderboardMockData LeaderboardMockData::LoadDefault() {
  return FromTitleData(VANTREL_DATA_DIR "/title-data.json");
}
