#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendError.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Task.h"
#include "platform/json/Json.h"

// The progression's records that the typed getters read and write; their callers see them in full.
struct LevelsConfiguration;
struct MockLeaderboardEntries;
struct PlayerLeaderboardEntries;
struct PlayerProgression;
struct RewardData;
struct RewardProbabilities;

// Typed reads and writes of one key of the backend's player data or title data. Values are JSON
// texts, except the application version, stored as plain text. A missing key reads as the type's
// empty value; a failure (backend error, unreadable text) fails the task with a message naming
// the class, the method and the key or the backend's report.
class QyrPlayFabAPI {
 public:
  // A failed typed read or write.
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  class PlayerData {
   public:
    static platform::Task<std::optional<PlayerProgression>> GetPlayerLevelProgressionAsync();
    static platform::Task<bool> SetPlayerLevelProgressionAsync(PlayerProgression value);
    static platform::Task<std::optional<PlayerLeaderboardEntries>> GetPlayerLeaderboardEntriesAsync();
    static platform::Task<bool> SetPlayerLeaderboardEntriesAsync(PlayerLeaderboardEntries value);
    static platform::Task<std::optional<RewardData>> GetPlayerRewardQueueAsync();
    static platform::Task<void> SetPlayerRewardQueueAsync(std::optional<RewardData> newRewardData);
    static platform::Task<std::int32_t> GetPlayerPityProgressionAsync();
    static platform::Task<void> SetPlayerPityProgressionAsync(std::int32_t pityProgression);
    static platform::Task<void> SetClientVersionNumberAsync(std::string clientVersionNumber);

    // T's empty value (none, 0) when the key is missing. playFabId empty: the signed-in player.
    template <class T>
    static platform::Task<T> GetUserDataAsync(std::string key, std::string playFabId = {});
    // True once written; a failure is always an exception.
    template <class T>
    static platform::Task<bool> SetPlayerDataAsync(std::string key, T value, bool formatToJSON);
  };

  class TitleData {
   public:
    static platform::Task<std::optional<LevelsConfiguration>> GetLevelsConfigurationAsync();
    static platform::Task<std::optional<MockLeaderboardEntries>> GetMockLeaderboardEntriesAsync();
    static platform::Task<std::optional<RewardProbabilities>> GetRewardProbabilitiesAsync();

    template <class T>
    static platform::Task<T> GetTitleDataAsync(std::string key);
  };

  // Request bodies, built outside the coroutines.
  static platform::Json UserDataRequest(const std::string& key, const std::string& playFabId);
  static platform::Json UpdateRequest(const std::string& key, const std::string& text);
  static platform::Json TitleDataRequest(const std::string& key);
  // The stored text of a key in a reply's Data, or none; user data holds {Value}, title data the text.
  static std::optional<std::string> StoredText(const platform::Json& reply, const std::string& key, bool userData);

  template <class T>
  static std::string PlainText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(value);
    } else {
      return platform::ToJsonText(value);
    }
  }
};

template <class T>
platform::Task<T> QyrPlayFabAPI::PlayerData::GetUserDataAsync(std::string key, std::string playFabId) {
  const platform::Json request = UserDataRequest(key, playFabId);
  std::optional<platform::Json> reply;
  std::string failure;
  try {
    reply = co_await platform::backend::BackendClient::Current().CallAsync("GetUserData", request);
  } catch (const platform::backend::BackendException& error) {
    failure = error.Error().Report();
  }
  if (!reply) throw Error("QyrPlayFabAPI.PlayerData::GetUserDataAsync : PlayFab error: " + failure);
  const std::optional<std::string> text = StoredText(*reply, key, true);
  if (!text) co_return T{};
  try {
    co_return platform::FromJsonText<T>(*text);
  } catch (const std::exception& error) {
    throw Error("QyrPlayFabAPI.PlayerData::GetUserDataAsync : Error parsing user data for key " + key + ": " +
                error.what());
  }
}

template <class T>
platform::Task<bool> QyrPlayFabAPI::PlayerData::SetPlayerDataAsync(std::string key, T value, bool formatToJSON) {
  platform::Json request;
  try {
    request = UpdateRequest(key, formatToJSON ? platform::ToJsonText(value) : PlainText(value));
  } catch (const std::exception& error) {
    throw Error("QyrPlayFabAPI.PlayerData::SetPlayerDataAsync : Error serializing data for key " + key + ": " +
                error.what());
  }
  bool written = false;
  std::string failure;
  try {
    co_await platform::backend::BackendClient::Current().CallAsync("UpdateUserData", request);
    written = true;
  } catch (const platform::backend::BackendException& error) {
    failure = error.Error().Report();
  }
  if (!written) throw Error("QyrPlayFabAPI.PlayerData::SetPlayerDataAsync : PlayFab error: " + failure);
  platform::LogInfo("QyrPlayFabAPI.PlayerData::SetPlayerDataAsync : Successfully updated player data");
  co_return true;
}

template <class T>
platform::Task<T> QyrPlayFabAPI::TitleData::GetTitleDataAsync(std::string key) {
  const platform::Json request = TitleDataRequest(key);
  std::optional<platform::Json> reply;
  std::string failure;
  try {
    reply = co_await platform::backend::BackendClient::Current().CallAsync("GetTitleData", request);
  } catch (const platform::backend::BackendException& error) {
    failure = error.Error().Report();
  }
  if (!reply) throw Error("QyrPlayFabAPI.TitleData::GetTitleDataAsync : PlayFab error: " + failure);
  const std::optional<std::string> text = StoredText(*reply, key, false);
  if (!text) co_return T{};
  try {
    co_return platform::FromJsonText<T>(*text);
  } catch (const std::exception& error) {
    throw Error("QyrPlayFabAPI.TitleData::GetTitleDataAsync : Error parsing title data for key " + key + ": " +
                error.what());
  }
}
