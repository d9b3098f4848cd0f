/*
 * Builds the backend's request bodies, extracts stored texts from its replies, and binds each
 * typed getter and setter to its key. A read goes from a getter through the header's template to a
 * request builder, the backend call, StoredText and the JSON parser; a write serializes first and
 * then sends UpdateRequest's body. The record headers are included here because the templates are
 * instantiated with those types, which must be complete by then.
 */
#include "online/QyrPlayFabAPI.h"

#include "progression/LevelsConfiguration.h"
#include "progression/MockLeaderboardEntries.h"
#include "progression/PlayerLeaderboardEntries.h"
#include "progression/PlayerProgression.h"
#include "progression/RewardData.h"
#include "progression/RewardProbabilities.h"

using platform::Json;
using platform::Task;

// PlayFabId is left out when empty rather than sent as an empty string. For the key
// "playerRewardQueue" alone the body is {"Keys":["playerRewardQueue"]}.
Json QyrPlayFabAPI::UserDataRequest(const std::string& key, const std::string& playFabId) {
  Json request = Json::object();
  request["Keys"] = Json::array({key});
  if (!playFabId.empty()) request["PlayFabId"] = playFabId;
  return request;
}

// The value is sent as a string even when it holds JSON: key "k" with text "3" gives
// {"Data":{"k":"3"}}.
Json QyrPlayFabAPI::UpdateRequest(const std::string& key, const std::string& text) {
  Json data = Json::object();
  data[key] = text;
  Json request = Json::object();
  request["Data"] = data;
  return request;
}

Json QyrPlayFabAPI::TitleDataRequest(const std::string& key) {
  Json request = Json::object();
  request["Keys"] = Json::array({key});
  return request;
}

std::optional<std::string> QyrPlayFabAPI::StoredText(const Json& reply, const std::string& key, bool userData) {
  const auto data = reply.find("Data");
  if (data == reply.end() || !data->is_object()) return std::nullopt;
  const auto entry = data->find(key);
  if (entry == data->end()) return std::nullopt;
  // User data such as {"Value":"5"} yields "5", and an object without Value yields null, which the
  // string check below turns into none. The reference keeps the conditional's temporary result
  // alive.
  const Json& value = userData && entry->is_object() ? entry->value("Value", Json()) : *entry;
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

Task<std::optional<PlayerProgression>> QyrPlayFabAPI::PlayerData::GetPlayerLevelProgressionAsync() {
  co_return co_await GetUserDataAsync<std::optional<PlayerProgression>>("playerLevelProgression");
}
Task<bool> QyrPlayFabAPI::PlayerData::SetPlayerLevelProgressionAsync(PlayerProgression value) {
  co_return co_await SetPlayerDataAsync("playerLevelProgression", value, true);
}
Task<std::optional<PlayerLeaderboardEntries>> QyrPlayFabAPI::PlayerData::GetPlayerLeaderboardEntriesAsync() {
  co_return co_await GetUserDataAsync<std::optional<PlayerLeaderboardEntries>>("playerLeaderboardEntries");
}
Task<bool> QyrPlayFabAPI::PlayerData::SetPlayerLeaderboardEntriesAsync(PlayerLeaderboardEntries value) {
  co_return co_await SetPlayerDataAsync("playerLeaderboardEntries", std::move(value), true);
}
Task<std::optional<RewardData>> QyrPlayFabAPI::PlayerData::GetPlayerRewardQueueAsync() {
  co_return co_await GetUserDataAsync<std::optional<RewardData>>("playerRewardQueue");
}
// An empty optional is written like a filled one; nothing here skips the call. The bool result is
// dropped because a failure arrives as an exception.
Task<void> QyrPlayFabAPI::PlayerData::SetPlayerRewardQueueAsync(std::optional<RewardData> newRewardData) {
  co_await SetPlayerDataAsync("playerRewardQueue", newRewardData, true);
}
// A missing key reads as 0, so callers cannot tell it from a stored 0.
Task<std::int32_t> QyrPlayFabAPI::PlayerData::GetPlayerPityProgressionAsync() {
  co_return co_await GetUserDataAsync<std::int32_t>("playerRewardPityProgression");
}
Task<void> QyrPlayFabAPI::PlayerData::SetPlayerPityProgressionAsync(std::int32_t pityProgression) {
  co_await SetPlayerDataAsync("playerRewardPityProgression", pityProgression, true);
}
// Passing false stores the text without JSON quotes. A version like 1.2.0 is therefore not valid
// JSON, and GetUserDataAsync, which parses JSON, could not read it back.
Task<void> QyrPlayFabAPI::PlayerData::SetClientVersionNumberAsync(std::string clientVersionNumber) {
  co_await SetPlayerDataAsync("ClientVersionNumber", std::move(clientVersionNumber), false);
}

Task<std::optional<LevelsConfiguration>> QyrPlayFabAPI::TitleData::GetLevelsConfigurationAsync() {
  co_return co_await GetTitleDataAsync<std::optional<LevelsConfiguration>>("levelDefinitionsLocalized");
}
Task<std::optional<MockLeaderboardEntries>> QyrPlayFabAPI::TitleData::GetMockLeaderboardEntriesAsync() {
  co_return co_await GetTitleDataAsync<std::optional<MockLeaderboardEntries>>("mockLeaderboardEntries");
}
Task<std::optional<RewardProbabilities>> QyrPlayFabAPI::TitleData::GetRewardProbabilitiesAsync() {
  co_return co_await GetTitleDataAsync<std::optional<RewardProbabilities>>("rewardProbabilities");
}
