/*
 * Serves the reward store. Probabilities, the reward queue and the pity progression are plain
 * forwards to QyrPlayFabAPI, while redemption calls a cloud function itself and checks the answer
 * step by step before returning it.
 */
#include "progression/PlayFabRewardDataProvider.h"

#include <stdexcept>
#include <string>

#include "online/PlayFabLogin.h"
#include "online/QyrPlayFabAPI.h"
#include "platform/backend/BackendClient.h"
#include "platform/json/Json.h"

using platform::Json;
using platform::Task;

Task<std::optional<RewardProbabilities>> PlayFabRewardDataProvider::GetRewardUpgradeProbabilitiesAsync() {
  return QyrPlayFabAPI::TitleData::GetRewardProbabilitiesAsync();
}

Task<void> PlayFabRewardDataProvider::SetPlayerRewardQueueAsync(std::optional<RewardData> rewardData) {
  return QyrPlayFabAPI::PlayerData::SetPlayerRewardQueueAsync(std::move(rewardData));
}

Task<std::optional<RewardData>> PlayFabRewardDataProvider::GetPlayerRewardQueueAsync() {
  return QyrPlayFabAPI::PlayerData::GetPlayerRewardQueueAsync();
}

Task<std::int32_t> PlayFabRewardDataProvider::GetPlayerPityProgression() {
  return QyrPlayFabAPI::PlayerData::GetPlayerPityProgressionAsync();
}

Task<void> PlayFabRewardDataProvider::SetPlayerPityProgression(std::int32_t pityProgression) {
  return QyrPlayFabAPI::PlayerData::SetPlayerPityProgressionAsync(pityProgression);
}

// Keeps two outcomes apart for the caller: an empty result means the backend answered without a
// reward, while a failed call or an unusable answer throws.
Task<std::optional<RewardData>> PlayFabRewardDataProvider::RedeemPendingRewardAsync() {
  const auto& key = *PlayFabLogin::playerEntityKey;
  // Named before the await: g++ destroys a conditional's temporary there twice.
  const platform::backend::EntityKey entity = key ? *key : platform::backend::EntityKey{};
  // A refusal or a lost link fails the task with the backend's report.
  const Json reply = co_await platform::backend::BackendClient::Current().ExecuteFunction(entity, "RedeemPendingReward",
                                                                                          std::nullopt, true);
  // A fault inside the function arrives in an ordinary reply, not as an exception, so it is looked
  // for before the result is read.
  if (const auto error = reply.find("Error"); error != reply.end() && error->is_object())
    throw std::runtime_error("RedeemPendingReward : " + error->value("Message", std::string("function fault")));
  const std::optional<std::string> result = platform::backend::FunctionResultText(reply);
  if (!result) throw std::runtime_error("RedeemPendingReward : no result");
  std::optional<RewardData> redeemed;
  try {
    // A missing "reward" member is read as JSON null, the same as an explicit null. Bad JSON and
    // members of the wrong type throw here and are rethrown with the function's name in front.
    redeemed = platform::FromJson<std::optional<RewardData>>(platform::ParseJson(*result).value("reward", Json()));
  } catch (const std::exception& error) {
    throw std::runtime_error("RedeemPendingReward : unreadable result: " + std::string(error.what()));
  }
  // Checked outside the try, so this message is not wrapped as an unreadable result. An empty
  // result skips the check.
  if (redeemed && !redeemed->HasAllResults())
    throw std::runtime_error("RedeemPendingReward : a chest without four results");
  co_return redeemed;
}
