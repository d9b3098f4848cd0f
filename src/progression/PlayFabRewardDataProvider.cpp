#include "progression/PlayFabRewardDataProvider.h"

#include "progression/BackendRecordAccess.h"

platform::Task<std::optional<RewardProbabilities>> PlayFabRewardDataProvider::GetRewardProbabilitiesAsync() {
  return BackendRecordAccess::ReadTitleRecord<RewardProbabilities>("rewardProbabilities");
}

platform::Task<std::optional<RewardData>> PlayFabRewardDataProvider::GetPlayerRewardQueueAsync() {
  // An absent chest is stored as the JSON literal null.
  const auto text = co_await BackendRecordAccess::ReadPlayerData("playerRewardQueue");
  if (!text) co_return std::nullopt;
  co_return platform::FromJsonText<std::optional<RewardData>>(*text);
}

platform::Task<int> PlayFabRewardDataProvider::GetPlayerPityProgressionAsync() {
  const auto text = co_await BackendRecordAccess::ReadPlayerData("playerRewardPityProgression");
  co_return text ? platform::FromJsonText<int>(*text) : 0;
}
