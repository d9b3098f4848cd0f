/*
 * Shapes an embedded backend for the demo in two separate steps. Configure edits the starting
 * items in the config, while Install works on a server object: it registers the cloud functions,
 * loads the title data file and hands over the level definitions with the first level's missions
 * swapped.
 */
#include "DemoBackend.h"

#include <fstream>
#include <stdexcept>

#include "cloud/CloudFunctions.h"
#include "platform/backend/BackendServer.h"
#include "platform/json/Json.h"

namespace {
constexpr const char* LEVELS_KEY = "levelDefinitionsLocalized";
// Earn 150 coins, kill a boss, kill a pinata: the demo's scripted fight does all three.
const char* const FIRST_LEVEL_MISSIONS[] = {"mission_001", "mission_005", "mission_006"};
constexpr std::int64_t STARTING_COINS = 1250;
}  // namespace

namespace DemoBackend {

std::string Description() {
  return "the demo's backend: level 1 asks for 150 coins, a boss and a pinata; each new player starts with " +
         std::to_string(STARTING_COINS) + " coins";
}

void Configure(platform::backend::BackendConfig& config) {
  for (auto& item : config.startingItems)
    if (item.friendlyId == "Soft Currency") item.amount = STARTING_COINS;
}

void Install(platform::backend::BackendServer& server) {
  cloud::RegisterCloudFunctions(server);
  const std::string path = std::string(VANTREL_DATA_DIR) + "/title-data.json";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  platform::Json titleData = platform::Json::parse(file);
  platform::Json& levels = titleData.at(LEVELS_KEY);
  // Replaces the mission list of the first level in memory; the file on disk and the later levels
  // stay as they were.
  levels.at("levels").at(0).at("uniqueMissionIds") = FIRST_LEVEL_MISSIONS;
  server.SetTitleData(LEVELS_KEY, levels.dump());
}

}  // namespace DemoBackend
